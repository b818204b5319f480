#pragma once

#include "engine/core/Component.h"
#include "game/shared/UIStates.h"

namespace reelbay {

class FishAlbum;

// Puts the play screen's catches into the album: a fish when it lands in the bucket (the
// moment it counts toward the goal), a creature when it takes the hook. It runs after the
// catch sequences of its frame, so a fish that reaches the goal is in the store's memory
// before the next frame's win writes the store to disk. A lost level has no flush of its own,
// so the recorder writes the store when a level with new catches is lost.
class CatchRecorder : public Component {
public:
    FishAlbum* album = nullptr; // designer-set

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Record(int kind);

    bool lastHasFish = false;
    int lastCount = 0;
    UIStates lastState = UIStates::MainMenu;
    bool unsaved = false; // catches since the store was last written by a result
};

} // namespace reelbay
