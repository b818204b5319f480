#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "game/session/SessionMap.h"

namespace reelbay {

class SelectLevelHorizontalScrolling;

// The session's side of the level map: the scroller's block, and the requests that the
// stars and the map bear carry out when the map next runs.
class LevelMap : public Component, public SessionMap {
public:
    // Designer-set.
    ComponentRef<SelectLevelHorizontalScrolling> selectLevelHorizontalScrolling;

    void SetScrollingBlocked(bool blocked) override;
    void RefreshStars() override;
    void PlaceBearAtMaxLevel() override;
    void SailBearToNewLevel() override;

protected:
    void Awake() override;
};

} // namespace reelbay
