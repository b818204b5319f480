#pragma once

#include "engine/core/Component.h"

namespace reelbay {

// Fixes the frame rate when the scene starts: the boat's drift is per frame, so its speeds
// hold at 60 frames per second.
class SetupFrameRate : public Component {
protected:
    void Start() override;
};

} // namespace reelbay
