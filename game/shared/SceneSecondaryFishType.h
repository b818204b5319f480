#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace reelbay {

// The kinds of secondary creature: what a SecondaryFishes is, what the catalogue names, and
// what FRod.fishType holds while that creature is on the hook (1 to 20 are fish kinds).
enum class SceneSecondaryFishType : int32_t {
    Shoe = 101,
    Shark = 102,
    Skat = 103,
    Jellyfish = 104,
    Whale = 105,
    Skat2 = 106,
    Octopus = 107,
    Diver = 108,
    Turtle = 109,
    Can1 = 110,
    Can2 = 111,
};

// The kind the designer data calls `name` ("Shoe" ... "Can2", as the enumerators are spelt).
std::optional<SceneSecondaryFishType> SceneSecondaryFishTypeNamed(std::string_view name);

// Whether the kind on the hook (FRod.fishType) is `kind`.
constexpr bool IsOnHook(int fishType, SceneSecondaryFishType kind) {
    return fishType == static_cast<int>(kind);
}

// Whether `kind` drags the boat once it bites: a shark, a whale or a turtle.
constexpr bool IsDragging(SceneSecondaryFishType kind) {
    return kind == SceneSecondaryFishType::Shark || kind == SceneSecondaryFishType::Whale ||
           kind == SceneSecondaryFishType::Turtle;
}

// Whether `fishType` (a kind on the hook, AnglerState::fishType) is a shark, a whale or a turtle.
constexpr bool IsDragging(int fishType) {
    return IsDragging(static_cast<SceneSecondaryFishType>(fishType));
}

} // namespace reelbay
