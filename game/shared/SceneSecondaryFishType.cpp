/*
 * Finds a creature kind by its designer-data name in a fixed table, giving nullopt for an unknown
 * one.
 */
#include "game/shared/SceneSecondaryFishType.h"

#include <array>
#include <utility>

namespace reelbay {

std::optional<SceneSecondaryFishType> SceneSecondaryFishTypeNamed(std::string_view name) {
    using Kind = SceneSecondaryFishType;
    // A new kind needs its own row here and a higher count.
    static constexpr std::array<std::pair<std::string_view, Kind>, 11> kNames{{
        {"Shoe", Kind::Shoe},
        {"Shark", Kind::Shark},
        {"Skat", Kind::Skat},
        {"Jellyfish", Kind::Jellyfish},
        {"Whale", Kind::Whale},
        {"Skat2", Kind::Skat2},
        {"Octopus", Kind::Octopus},
        {"Diver", Kind::Diver},
        {"Turtle", Kind::Turtle},
        {"Can1", Kind::Can1},
        {"Can2", Kind::Can2},
    }};
    // The match is exact and case-sensitive: "shoe" finds nothing.
    for (const auto& [kindName, kind] : kNames)
        if (name == kindName)
            return kind;
    return std::nullopt;
}

} // namespace reelbay
