#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

namespace reelbay {

class Engine;

// The counters kept together as one JSON text under "Save", e.g. {"levelUpUniqueCount":3}.
// Reading fills the members present and ignores any others.
struct SaveObject {
    // How many of the fifteen unique level-up analytics events have been sent.
    int32_t levelUpUniqueCount = 0;

    // Counts one more unique level-up and rewrites the record of the Save in use on `engine`.
    void LevelUpUnique(const Engine& engine);
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SaveObject, levelUpUniqueCount)

} // namespace reelbay
