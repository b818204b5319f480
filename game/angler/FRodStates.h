#pragma once

#include <cstdint>

namespace reelbay {

// The rod's state machine, shared with the bear and with everything that can touch the hook.
enum class FRodStates : int32_t {
    Waiting = 0,
    Thrown = 1,
    HookDown = 2,
    Stop = 3,
    ThrowToBucket = 4,
    HookUp = 5,
    FollowWhale = 6,
};

const char* ToString(FRodStates state);

} // namespace reelbay
