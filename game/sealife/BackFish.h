#pragma once

#include "engine/core/Component.h"

namespace reelbay {

class Template;

// The root component of a level background. Its fish pool (the spawners and scenery of the
// level) comes with it, so picking a background picks what lives in the level.
class BackFish : public Component {
public:
    static constexpr const char* kFishesPoolName = "FishesPool";

    const Template* fishPool = nullptr;

    // Replaces the previous level's pool: the old "FishesPool" is destroyed (it goes at the end
    // of the frame) and a fresh one is built under the play scene's root.
    void InstantiateFishesPool();

protected:
    void Awake() override;
};

} // namespace reelbay
