/*
 * Turns the JSON level rules into two lists in ascending level order, the bands and the
 * single-level entries, and answers queries by laying an entry over its band. Loading collects
 * everything in locals and moves it into the members only at the end, so a rejected document
 * leaves the earlier rules in force. Lookups depend on the order enforced during loading, and
 * BandOf and LevelOf also need at least one band, so a successful load has to come first.
 */
#include "game/session/LevelCatalogue.h"

#include "engine/base/JsonField.h"
#include "game/state/StarRules.h"

#include <algorithm>
#include <cassert>

namespace reelbay {

namespace {

// Names are compared exactly, so "Boss" matches nothing. Control must not come back from Expected,
// as there is no Kind to return after it.
LevelCatalogue::Kind KindNamed(const JsonField& field) {
    const std::string name = field.Name();
    if (name == "normal")
        return LevelCatalogue::Kind::Normal;
    if (name == "peak")
        return LevelCatalogue::Kind::Peak;
    if (name == "boss")
        return LevelCatalogue::Kind::Boss;
    if (name == "relief")
        return LevelCatalogue::Kind::Relief;
    field.Expected("\"normal\", \"peak\", \"boss\" or \"relief\"");
}

} // namespace

// Only the last part of the path is passed on as the source, which keeps directories out of that
// prefix in messages. The catch here serves ReadFile, since LoadFromJson handles its own
// JsonReadError; other exception types pass through to the caller.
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
        root.OnlyMembers({"highestLevel", "bands", "levels"});
        // Read before the lists because it is the upper bound for the level numbers in both.
        const int highest =
            root.Member("highestLevel")
                .Whole(1, kMaxLevels, "a whole number from 1 to " + std::to_string(kMaxLevels));

        std::vector<Band> read;
        for (const JsonField& entry : root.Member("bands").Elements(1, "a non-empty list of bands")) {
            entry.OnlyMembers({"firstLevel", "fishesMax", "maxGameTime", "goldForLevel"});
            Band band;
            const JsonField first = entry.Member("firstLevel");
            // Strict ascent rules out duplicates and is what BandOf's scan relies on. With a
            // previous band at 10 and a highest level of 50, the next may start at 11 to 50.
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

        std::vector<Entry> levels;
        if (const auto list = root.Optional("levels")) {
            for (const JsonField& item : list->Elements()) {
                item.OnlyMembers(
                    {"level", "kind", "background", "fishesMax", "maxGameTime", "goldForLevel", "stars"});
                Entry entry;
                // Zero stands for "no entry yet", so the first entry may name level 1; after an
                // entry for level 10 the lowest accepted is 11.
                const int after = levels.empty() ? 0 : levels.back().level;
                entry.level = item.Member("level").Whole(
                    after + 1, highest,
                    after == 0 ? "a level from 1 to " + std::to_string(highest)
                               : "a level above the previous entry's " + std::to_string(after) +
                                     " and up to " + std::to_string(highest));
                if (const auto kind = item.Optional("kind"))
                    entry.kind = KindNamed(*kind);
                if (const auto background = item.Optional("background"))
                    entry.background = background->Name();
                if (const auto fishes = item.Optional("fishesMax"))
                    entry.fishesMax = fishes->Whole(1, 1000, "a whole number from 1 to 1000");
                if (const auto limit = item.Optional("maxGameTime"))
                    entry.maxGameTime = limit->Positive();
                if (const auto gold = item.Optional("goldForLevel"))
                    entry.goldForLevel = gold->Whole(0, 1000000, "a whole number from 0 to 1000000");
                if (const auto stars = item.Optional("stars")) {
                    const auto [two, three] = stars->Pair("a list of two shares, [two stars, three stars]");
                    entry.twoStarsShare = two.Between(0.0f, 1.0f);
                    entry.threeStarsShare = three.Between(0.0f, 1.0f);
                    // The lower end is strict because a two-star share of 0 means "none given" in
                    // GiveStarShares. Equal shares pass: [0.3, 0.3] is accepted, [0, 0.4] is not.
                    if (entry.twoStarsShare <= 0.0f || entry.threeStarsShare >= 1.0f ||
                        entry.twoStarsShare > entry.threeStarsShare)
                        stars->Expected("two shares with 0 < two stars <= three stars < 1");
                }
                levels.push_back(std::move(entry));
            }
        }
        // Both lists are replaced together, so a document without "levels" also clears the entries
        // of an earlier load.
        highestLevel = highest;
        bands = std::move(read);
        entries = std::move(levels);
        return true;
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

// The scan keeps the last match: with bands starting at 1, 11 and 21, level 15 gets the one at 11.
// The reference points into the catalogue's own list, so don't hold it across another load.
const LevelCatalogue::Band& LevelCatalogue::BandOf(int level) const {
    assert(!bands.empty());
    const Band* band = &bands.front();
    for (const Band& b : bands)
        if (b.firstLevel <= level)
            band = &b;
    return *band;
}

// Levels without shares of their own are passed over, with no call to the rules. Before any load
// highestLevel is 0, so the loop never reaches BandOf's assert.
void LevelCatalogue::GiveStarShares(StarRules& rules) const {
    for (int level = 1; level <= highestLevel; ++level)
        if (const Level played = LevelOf(level); played.twoStarsShare > 0.0f)
            rules.SetOwn(level, {played.twoStarsShare, played.threeStarsShare});
}

// Starts from the band's numbers and replaces just those the entry sets: a band of 7 fishes, 140
// seconds and 10 gold with an entry giving only 8 fishes plays as 8, 140 and 10.
LevelCatalogue::Level LevelCatalogue::LevelOf(int level) const {
    const Band& band = BandOf(level);
    Level result;
    result.number = level;
    result.fishesMax = band.fishesMax;
    result.maxGameTime = band.maxGameTime;
    result.goldForLevel = band.goldForLevel;
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [level](const Entry& e) { return e.level == level; });
    if (entry == entries.end())
        return result;
    result.kind = entry->kind;
    if (entry->fishesMax > 0)
        result.fishesMax = entry->fishesMax;
    if (entry->maxGameTime > 0)
        result.maxGameTime = entry->maxGameTime;
    // Zero is a valid reward here, so the unset mark is -1 and the test admits 0; fishes and time
    // must be positive, which frees 0 to mean unset.
    if (entry->goldForLevel >= 0)
        result.goldForLevel = entry->goldForLevel;
    // Bands hold no background or shares, so these are copied even when empty or zero, which tells
    // the caller that none were given.
    result.background = entry->background;
    result.twoStarsShare = entry->twoStarsShare;
    result.threeStarsShare = entry->threeStarsShare;
    return result;
}

// Pairs come out in ascending level order, as the entries are stored; an entry with no background
// adds nothing.
std::vector<std::pair<int, std::string>> LevelCatalogue::NamedBackgrounds() const {
    std::vector<std::pair<int, std::string>> named;
    for (const Entry& entry : entries)
        if (!entry.background.empty())
            named.emplace_back(entry.level, entry.background);
    return named;
}

} // namespace reelbay
