#pragma once

#include <cstdint>

namespace reelbay {

// The bear's state machine. The bear and the rod move it, on their own or when asked (Bear's and
// FRod's requests); the bear reads it every frame and acts or starts the matching catch sequence.
enum class bearStates : int32_t {
    Waiting = 0,
    Idle = 1,
    ThrowHook = 2,
    HookDown = 3,
    SmallFishPull = 4,
    MediumFishPull = 5,
    BigFishPull = 6,
    SecondaryFishPull = 7,
    ThrowToBucket = 8,
    SetHook = 9,
    HookUp = 10,
    GetShocked = 11,
    FollowFish = 12,
    Swim = 13,
    Happy = 14,
};

const char* ToString(bearStates state);

} // namespace reelbay
