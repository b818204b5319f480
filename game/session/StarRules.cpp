#include "game/session/StarRules.h"

#include "engine/base/JsonField.h"

#include <algorithm>
#include <optional>

namespace reelbay {

namespace {

constexpr int kBossEvery = 10;

// The two shares of `entry`, each falling back to `base` when left out; three never below two.
StarRules::Thresholds ReadThresholds(const JsonField& entry, StarRules::Thresholds base) {
    if (auto two = entry.Optional("twoStars"))
        base.twoStars = two->Between(0.0f, 1.0f);
    if (auto three = entry.Optional("threeStars"))
        base.threeStars = three->Between(0.0f, 1.0f);
    if (base.threeStars < base.twoStars)
        entry.Fail("threeStars " + JsonField::Show(base.threeStars) + " is below twoStars " +
                   JsonField::Show(base.twoStars) + "; three stars must ask for at least as much time left");
    return base;
}

} // namespace

StarRules::StarRules() : entries(BossEntries()) {}

std::vector<StarRules::Entry> StarRules::BossEntries() {
    Entry bosses;
    for (int level = kBossEvery; level <= kMostLevels; level += kBossEvery)
        bosses.levels.push_back(level);
    bosses.thresholds = {0.2f, 0.35f};
    return {bosses};
}

bool StarRules::Entry::Covers(int level) const {
    if (levels.empty())
        return level >= firstLevel && level <= lastLevel;
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

bool StarRules::LoadFromFile(const std::filesystem::path& path, int highestLevel, std::string* error) {
    try {
        return LoadFromJson(JsonField::ReadFile(path), path.filename().string(), highestLevel, error);
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

bool StarRules::LoadFromJson(std::string_view text, std::string_view source, int highestLevel,
                             std::string* error) {
    try {
        const nlohmann::json document = JsonField::Parse(text, source);
        const std::optional<JsonField> stars = JsonField(document, std::string(source)).Optional("stars");
        if (!stars)
            return true; // the rules of a new game
        stars->OnlyMembers({"twoStars", "threeStars", "levels"});
        const Thresholds readDefaults = ReadThresholds(*stars, Thresholds{});
        const std::string levelRange = "a level from 1 to " + std::to_string(highestLevel);
        std::vector<Entry> read = BossEntries();
        if (auto list = stars->Optional("levels")) {
            read.clear();
            for (const JsonField& item : list->Elements()) {
                item.OnlyMembers({"twoStars", "threeStars", "levels", "firstLevel", "lastLevel"});
                Entry entry;
                if (auto levels = item.Optional("levels")) {
                    for (const JsonField& level : levels->Elements(1, "a non-empty list of levels"))
                        entry.levels.push_back(level.Whole(1, highestLevel, levelRange));
                } else {
                    entry.firstLevel = item.Member("firstLevel").Whole(1, highestLevel, levelRange);
                    entry.lastLevel =
                        item.Member("lastLevel")
                            .Whole(entry.firstLevel, highestLevel,
                                   "a level from firstLevel " + std::to_string(entry.firstLevel) + " to " +
                                       std::to_string(highestLevel));
                }
                entry.thresholds = ReadThresholds(item, readDefaults);
                read.push_back(std::move(entry));
            }
        }
        defaults = readDefaults;
        entries = std::move(read);
        return true;
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

StarRules::Thresholds StarRules::For(int level) const {
    Thresholds found = defaults;
    for (const Entry& entry : entries)
        if (entry.Covers(level))
            found = entry.thresholds;
    return found;
}

int StarRules::StarsFor(int level, float timeLeftShare) const {
    const Thresholds t = For(level);
    return timeLeftShare >= t.threeStars ? 3 : timeLeftShare >= t.twoStars ? 2 : 1;
}

} // namespace reelbay
