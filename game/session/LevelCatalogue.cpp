#include "game/session/LevelCatalogue.h"

#include "engine/base/JsonField.h"

#include <cassert>

namespace reelbay {

bool LevelCatalogue::LoadFromFile(const std::filesystem::path& path, std::string* error) {
    try {
        return LoadFromJson(JsonField::ReadFile(path), path.filename().string(), error);
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

bool LevelCatalogue::LoadFromJson(std::string_view text, std::string_view source, std::string* error) {
    try {
        const nlohmann::json document = JsonField::Parse(text, source);
        const JsonField root(document, std::string(source));
        // "levels" gives levels their own star shares, which StarRules reads.
        root.OnlyMembers({"highestLevel", "bands", "levels"});
        const int highest =
            root.Member("highestLevel")
                .Whole(1, kMaxLevels, "a whole number from 1 to " + std::to_string(kMaxLevels));

        std::vector<Band> read;
        for (const JsonField& entry : root.Member("bands").Elements(1, "a non-empty list of bands")) {
            entry.OnlyMembers({"firstLevel", "fishesMax", "maxGameTime", "goldForLevel"});
            Band band;
            const JsonField first = entry.Member("firstLevel");
            if (read.empty())
                band.firstLevel = first.Whole(1, 1, "1 (the first band starts at level 1)");
            else
                band.firstLevel = first.Whole(read.back().firstLevel + 1, highest,
                                              "a level above the previous band's " +
                                                  std::to_string(read.back().firstLevel) + " and up to " +
                                                  std::to_string(highest));
            band.fishesMax = entry.Member("fishesMax").Whole(1, 1000, "a whole number from 1 to 1000");
            band.maxGameTime = entry.Member("maxGameTime").Positive();
            band.goldForLevel =
                entry.Member("goldForLevel").Whole(0, 1000000, "a whole number from 0 to 1000000");
            read.push_back(band);
        }
        highestLevel = highest;
        bands = std::move(read);
        return true;
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

const LevelCatalogue::Band& LevelCatalogue::BandOf(int level) const {
    assert(!bands.empty());
    const Band* band = &bands.front();
    for (const Band& b : bands)
        if (b.firstLevel <= level)
            band = &b;
    return *band;
}

} // namespace reelbay
