#pragma once

#include "engine/core/Component.h"

namespace reelbay {

// Scales a background sprite so that it spans the screen width exactly, keeping its aspect
// ratio, whatever the shape of the screen.
class StretchBackground : public Component {
protected:
    void Start() override;
};

} // namespace reelbay
