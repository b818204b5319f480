#pragma once

#include "engine/math/Vec2.h"

namespace reelbay {

// How every swimming creature moves: two speeds drawn once, a horizontal and a vertical
// direction, border tests against the visible sea (multiples of W and H) and timers that
// redraw a direction now and then. Fish, secondary creatures and the crab differ only in
// how they fill these in.
class IMovement {
public:
    virtual ~IMovement() = default;

    virtual void setVar(float HorizontalMinRange, float HorizontalMaxRange, float VerticalMinRange,
                        float VerticalMaxRange) = 0;
    virtual void move() = 0;
    virtual void translation(Vec2 directionHorizontal, Vec2 directionVertical, float speedHorizontal,
                             float speedVertical) = 0;
    virtual void checkBordersHorizontal(float min, float max) = 0;
    virtual void checkBordersVertical(float min, float max) = 0;
    virtual void setVerticalRandDir(Vec2& direction) = 0;
    virtual void setHorizontalRandDir(Vec2& direction) = 0;
    virtual void changeVerticalDir(bool toChangeVertical) = 0;
    virtual void changeHorizontalDir(bool toChangeHorizontal) = 0;
};

// The direction timers every swimmer shares: advances `timer` by `dt` and says when it is time
// to draw a new direction (the timer has reached `period`, or `force` asks for it now); the
// timer then starts again.
inline bool DirectionTimerDue(float& timer, float period, float dt, bool force) {
    if (!force) {
        timer += dt;
        if (timer < period)
            return false;
    }
    timer = 0.0f;
    return true;
}

} // namespace reelbay
