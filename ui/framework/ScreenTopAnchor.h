#pragma once

#include "engine/core/Component.h"

namespace reelbay {

// Keeps a scene object that stands in a window's top-anchored area (the shop's preview bear,
// the gift's stars) as far below the screen's top as on a 16:9 screen: on a taller screen
// the window's top rows move up with the top edge (and down by the safe area), so the object
// moves with them. Its local y is set from the view's top; x and z stay.
class ScreenTopAnchor : public Component {
protected:
    void Start() override { Follow(); }
    void Update() override { Follow(); }

private:
    void Follow();
};

} // namespace reelbay
