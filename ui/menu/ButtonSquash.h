#pragma once

#include "engine/effects/EffectOwner.h"
#include "engine/effects/Tweens.h"
#include "engine/math/Vec2.h"

namespace reelbay {

class Engine;
class UiElement;

// The press every button of the windows shares: the face squashes (wider and flatter) for
// the held part of the press, then springs back past its size and settles. It multiplies
// whatever scale the style sheets give the face (an active tab stays larger), and hands the
// scale back to them at the end.
class ButtonSquash {
public:
    static constexpr Vec2 kSquashed{1.08f, 0.84f};
    static constexpr float kSpringSeconds = 0.24f;

    // Squashes `face` over `holdSeconds`, then springs back over kSpringSeconds.
    void Press(Engine& engine, UiElement* face, float holdSeconds, EffectClock clock);
    bool IsRunning(Engine& engine) const;

private:
    EffectOwner effects;
    TweenHandle press;
};

} // namespace reelbay
