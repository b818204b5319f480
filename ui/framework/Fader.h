#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/TimedSequence.h"

#include <functional>

namespace reelbay {

class SpriteRenderer;

// The full-screen fade between the level map and a level: darkens the screen, runs the
// callback once while it is fully covered, clears it again and switches its object off.
//
// The fade counts scaled time: at time scale 0 it holds still and never calls back. The
// alpha is written unclamped (the last fade-in value is above 1, the last fade-out value
// below 0), and the callback runs in the frame after the one that covered the screen.
class Fader : public Component {
public:
    ComponentRef<SpriteRenderer> targetSpriteRenderer;
    float fadeAnimationSpeed = 1.44f; // alpha per second
    std::function<void()> callback;

    // Does not stop a fade already running.
    void StartAnimation(std::function<void()> onCovered);

private:
    TimedSequence Fade();
    void SetAlpha(float alpha);
};

} // namespace reelbay
