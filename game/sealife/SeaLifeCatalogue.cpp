/*
 * Turns three JSON texts into the catalogue of fish, creatures, crab, decorations and pools.
 * LoadFolder reads the files and hands their texts to LoadJson, which parses them in dependency
 * order: pools come last because they name fish, creatures and decorations that must already be
 * known. Everything is built in local lists and moved into the members only once all checks have
 * passed. A JsonReadError from any step ends the load with false and a message, and the Find
 * methods then search whatever the last successful load stored.
 */
#include "game/sealife/SeaLifeCatalogue.h"

#include "engine/base/JsonField.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace reelbay {

namespace {

// [min, max] with min <= max.
std::pair<float, float> Range(const JsonField& node, std::string_view key, bool nonNegative) {
    // The JsonField is kept so that a failed check can be reported against the whole range rather
    // than one of its ends.
    const JsonField range = node.Member(key);
    auto [min, max] = range.Pair("[min, max]");
    const float a = min.Number();
    const float b = max.Number();
    // Equal ends pass, so [0.5, 0.5] gives a fixed value while [0.3, 0.1] is refused.
    if (a > b)
        range.Expected("min <= max");
    // Testing the lower end is enough, because the upper one is already known to be no smaller.
    if (nonNegative && a < 0)
        range.Expected("speeds >= 0");
    return {a, b};
}

// What every swimmer has; `wholeMultiplier` for fish (integer division of the level).
void ReadSwimmer(const JsonField& node, SeaLifeCatalogue::Swimmer& out, bool wholeMultiplier) {
    out.name = node.Member("name").Name();
    out.skeleton = node.Member("skeleton").Name();
    auto [width, height] = node.Member("collider").Pair("[width, height]");
    out.colliderWidth = width.Positive();
    out.colliderHeight = height.Positive();
    auto [vertical, horizontal] = node.Member("timers").Pair("[vertical, horizontal]");
    out.changeVertTimer = vertical.Positive();
    out.changeHorTimer = horizontal.Positive();
    // Each pair is unpacked straight into two fields of out. Borders may be negative, as they lie
    // on both sides of the centre; speeds may not, as direction is held separately.
    std::tie(out.minVertBorder, out.maxVertBorder) = Range(node, "vertBorders", false);
    std::tie(out.minHorBorder, out.maxHorBorder) = Range(node, "horBorders", false);
    std::tie(out.vertMinSpeed, out.vertMaxSpeed) = Range(node, "vertSpeed", true);
    std::tie(out.horMinSpeed, out.horMaxSpeed) = Range(node, "horSpeed", true);
    const JsonField multiplier = node.Member("speedPerLevelMultiplier");
    if (wholeMultiplier) {
        // The limit of 1000000 is small enough for a float to hold every accepted whole number
        // exactly.
        out.speedPerLevelMultiplier = static_cast<float>(multiplier.Whole(0, 1000000, "a whole number >= 0"));
    } else {
        out.speedPerLevelMultiplier = multiplier.Number();
        // Zero is refused because this kind of multiplier is a divisor, as in SandFishes::setVar.
        // Negative numbers pass.
        if (out.speedPerLevelMultiplier == 0.0f)
            multiplier.Expected("a number other than 0");
    }
}

// Takes the list as an argument so that names are checked against the lists being loaded, not
// against the members, which still hold the previous catalogue.
template <typename Named>
bool Listed(const std::vector<Named>& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(), [&name](const Named& n) { return n.name == name; });
}

} // namespace

// All three files are read before any is parsed, so an unreadable one fails the load without
// touching the catalogue.
bool SeaLifeCatalogue::LoadFolder(const std::filesystem::path& folder, std::string* error) {
    std::array<std::string, 3> texts;
    // The order must match the parameters of LoadJson, since the texts are passed on by index.
    const std::array<const char*, 3> names{"fishes.json", "creatures.json", "pools.json"};
    try {
        for (size_t i = 0; i < names.size(); ++i)
            texts[i] = JsonField::ReadFile(folder / names[i]);
    } catch (const JsonReadError& e) {
        // The caller may pass null when only the result matters.
        if (error)
            *error = e.what();
        return false;
    }
    return LoadJson(texts[0], texts[1], texts[2], error);
}

bool SeaLifeCatalogue::LoadJson(std::string_view fishesText, std::string_view creaturesText,
                                std::string_view poolsText, std::string* error) {
    try {
        // One set serves both the fish and the creature loop, so a creature cannot reuse a fish's
        // name.
        std::set<std::string> swimmerNames;
        auto unique = [&swimmerNames](const JsonField& node, const std::string& name) {
            // insert reports false in second when the name was already there.
            if (!swimmerNames.insert(name).second)
                node.Member("name").Fail("\"" + name + "\" is used twice");
        };

        const nlohmann::json fishDocument = JsonField::Parse(fishesText, "fishes.json");
        const JsonField fishRoot(fishDocument, "fishes.json");
        fishRoot.OnlyMembers({"fishes"});
        std::vector<FishKind> newFishes;
        const JsonField fishList = fishRoot.Member("fishes");
        const std::vector<JsonField> fishNodes = fishList.Elements();
        if (fishNodes.empty())
            fishList.Fail("the list is empty");
        for (const JsonField& node : fishNodes) {
            node.OnlyMembers({"name", "skeleton", "collider", "timers", "vertBorders", "horBorders",
                              "vertSpeed", "horSpeed", "speedPerLevelMultiplier", "fishType", "turnChance",
                              "dart", "school"});
            FishKind fish;
            ReadSwimmer(node, fish, true);
            fish.fishType = node.Member("fishType").Whole(1, 20, "a fish kind 1 to 20");
            // Optional fields that are absent keep the defaults of FishKind: no turning, no dart
            // and a school of one.
            if (auto turn = node.Optional("turnChance"))
                fish.turnChance = turn->Between(0.0f, 1.0f);
            if (auto dart = node.Optional("dart")) {
                auto [radius, chance] = dart->Pair("[radius, chance]");
                fish.dartRadius = radius.Between(0.0f, 100.0f);
                fish.dartChance = chance.Between(0.0f, 1.0f);
            }
            if (auto school = node.Optional("school")) {
                auto [least, most] = school->Pair("[min, max]");
                fish.schoolMin = least.Whole(1, 8, "a whole number 1 to 8");
                // The minimum just read is the lower bound here: [2, 4] passes, while [5, 3] fails
                // because 3 is below 5.
                fish.schoolMax = most.Whole(fish.schoolMin, 8, "a whole number from min to 8");
            }
            // Must come before the move below, which leaves fish.name unspecified.
            unique(node, fish.name);
            newFishes.push_back(std::move(fish));
        }

        const nlohmann::json creatureDocument = JsonField::Parse(creaturesText, "creatures.json");
        const JsonField creatureRoot(creatureDocument, "creatures.json");
        creatureRoot.OnlyMembers({"creatures", "crab", "decorations"});
        std::vector<CreatureKind> newCreatures;
        // An empty list passes here, but no pool could then fill its creature slots.
        for (const JsonField& node : creatureRoot.Member("creatures").Elements()) {
            node.OnlyMembers({"name", "skeleton", "collider", "timers", "vertBorders", "horBorders",
                              "vertSpeed", "horSpeed", "speedPerLevelMultiplier", "kind", "timePenalty"});
            CreatureKind creature;
            ReadSwimmer(node, creature, false);
            if (auto penalty = node.Optional("timePenalty"))
                creature.timePenalty = penalty->Between(0.0f, 60.0f);
            const JsonField kind = node.Member("kind");
            // The string test comes first so that a number or other value gets the same message as
            // an unknown name. The dereference below relies on Expected not returning.
            const auto named = kind.IsString() ? SceneSecondaryFishTypeNamed(kind.String()) : std::nullopt;
            if (!named)
                kind.Expected("a creature kind (Shoe, Shark, ... Can2)");
            creature.kind = *named;
            unique(node, creature.name);
            newCreatures.push_back(std::move(creature));
        }
        Swimmer newCrab;
        const JsonField crabNode = creatureRoot.Member("crab");
        crabNode.OnlyMembers({"name", "skeleton", "collider", "timers", "vertBorders", "horBorders",
                              "vertSpeed", "horSpeed", "speedPerLevelMultiplier"});
        // The crab is a single object, not a list, and follows the creatures' rule for the
        // multiplier.
        ReadSwimmer(crabNode, newCrab, false);
        std::vector<Decoration> newDecorations;
        for (const JsonField& node : creatureRoot.Member("decorations").Elements()) {
            node.OnlyMembers({"name", "skeleton", "radius"});
            Decoration deco;
            deco.name = node.Member("name").Name();
            deco.skeleton = node.Member("skeleton").Name();
            deco.radius = node.Member("radius").Positive();
            newDecorations.push_back(std::move(deco));
        }

        const nlohmann::json poolDocument = JsonField::Parse(poolsText, "pools.json");
        const JsonField poolRoot(poolDocument, "pools.json");
        poolRoot.OnlyMembers({"pools"});
        std::vector<Pool> newPools;
        // Separate from swimmerNames, so a pool may share its name with a fish or creature.
        std::set<std::string> poolNames;
        for (const JsonField& node : poolRoot.Member("pools").Elements()) {
            node.OnlyMembers(
                {"name", "fishes", "secondary", "quantity", "respawnPeriod", "crab", "decorations"},
                {"fishSpeed", "lanes"});
            Pool pool;
            pool.name = node.Member("name").Name();
            if (!poolNames.insert(pool.name).second)
                node.Member("name").Fail("\"" + pool.name + "\" is used twice");
            const JsonField fishNames = node.Member("fishes");
            const std::vector<JsonField> fishEntries = fishNames.Elements();
            if (fishEntries.empty())
                fishNames.Fail("the list is empty");
            for (const JsonField& entry : fishEntries) {
                std::string name = entry.Name();
                // Only existence is checked. A fish listed twice is kept twice, in file order.
                if (!Listed(newFishes, name))
                    entry.Fail("\"" + name + "\" is not a fish of fishes.json");
                pool.fishes.push_back(std::move(name));
            }
            // Position in this list is the slot number, so order is kept and repeats are allowed.
            // Entries beyond the fourteenth are kept too.
            for (const JsonField& slot :
                 node.Member("secondary").Elements(kSecondarySlots, "at least 14 creature slots")) {
                std::string name = slot.Name();
                if (!Listed(newCreatures, name))
                    slot.Fail("\"" + name + "\" is not a creature of creatures.json");
                pool.secondary.push_back(std::move(name));
            }
            pool.quantity = node.Member("quantity").Whole(kMinQuantity, 1000000, "a whole number >= 4");
            pool.respawnPeriod = node.Member("respawnPeriod").Positive();
            pool.crab = node.Member("crab").Bool();
            if (auto speed = node.Optional("fishSpeed"))
                pool.fishSpeed = speed->Between(0.1f, 10.0f);
            if (auto lanes = node.Optional("lanes")) {
                for (const auto& [name, lane] : lanes->Members()) {
                    // Looks in this pool's own slots, not in all creatures, so secondary has to be
                    // filled before the lanes are read.
                    if (std::find(pool.secondary.begin(), pool.secondary.end(), name) == pool.secondary.end())
                        lane.Fail("\"" + name + "\" is not one of the pool's creatures");
                    auto [low, high] = lane.Pair("[bottom, top] in multiples of H");
                    // The top starts at 0 and is replaced on the next line, where the bottom
                    // serves as its lower limit: [-0.3, 0.1] passes, [0.2, 0.1] fails.
                    Lane laid{name, low.Between(-1.0f, 1.0f), 0.0f};
                    laid.maxVertBorder = high.Between(laid.minVertBorder, 1.0f);
                    pool.lanes.push_back(std::move(laid));
                }
            }
            for (const JsonField& placed : node.Member("decorations").Elements()) {
                placed.OnlyMembers({"name", "x", "y"});
                PlacedDecoration deco;
                const JsonField name = placed.Member("name");
                deco.name = name.Name();
                if (!Listed(newDecorations, deco.name))
                    name.Fail("\"" + deco.name + "\" is not a decoration of creatures.json");
                // Any number is accepted for x and y, so a decoration may be placed outside the
                // visible sea. The same one may be placed several times.
                deco.x = placed.Member("x").Number();
                deco.y = placed.Member("y").Number();
                pool.decorations.push_back(std::move(deco));
            }
            newPools.push_back(std::move(pool));
        }

        // Nothing above writes to a member, so a failure in the last pool still leaves the old
        // catalogue whole. A check added later belongs before this line. Replacing the lists
        // invalidates pointers obtained earlier from the Find methods.
        fishes = std::move(newFishes);
        creatures = std::move(newCreatures);
        crab = std::move(newCrab);
        decorations = std::move(newDecorations);
        pools = std::move(newPools);
        return true;
    } catch (const JsonReadError& e) {
        // Only JsonReadError is turned into a message; other exceptions, such as a failed
        // allocation, pass on to the caller.
        if (error)
            *error = e.what();
        return false;
    }
}

const SeaLifeCatalogue::FishKind* SeaLifeCatalogue::FindFish(std::string_view name) const {
    // Exact, case-sensitive search from the front. The pointer refers into the vector, so it must
    // not be kept across another successful load.
    for (const FishKind& f : fishes)
        if (f.name == name)
            return &f;
    return nullptr;
}

const SeaLifeCatalogue::CreatureKind* SeaLifeCatalogue::FindCreature(std::string_view name) const {
    // Covers the creatures list only; the crab is reached through Crab().
    for (const CreatureKind& c : creatures)
        if (c.name == name)
            return &c;
    return nullptr;
}

const SeaLifeCatalogue::Decoration* SeaLifeCatalogue::FindDecoration(std::string_view name) const {
    // Decoration names are not checked for repeats on loading, so the first match wins.
    for (const Decoration& d : decorations)
        if (d.name == name)
            return &d;
    return nullptr;
}

const SeaLifeCatalogue::Pool* SeaLifeCatalogue::FindPool(std::string_view name) const {
    // Null means no such pool, which is also the answer before the first successful load.
    for (const Pool& p : pools)
        if (p.name == name)
            return &p;
    return nullptr;
}

} // namespace reelbay
