#include "game/sealife/SeaLifeCatalogue.h"

#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace reelbay {

namespace {

using nlohmann::json;

struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Show(const json& value) {
    std::string text = value.dump();
    if (text.size() > 40)
        text = text.substr(0, 37) + "...";
    return text;
}

class Reader {
public:
    explicit Reader(std::string file) : source(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw DataError(source + ": " + field + ": " + problem);
    }
    [[noreturn]] void Expected(const std::string& field, const char* what, const json& value) const {
        Fail(field, std::string("expected ") + what + ", got " + Show(value));
    }
    json Parse(std::string_view text) const {
        try {
            return json::parse(text);
        } catch (const json::parse_error& e) {
            throw DataError(source + ": byte " + std::to_string(e.byte) + ": not valid JSON");
        } catch (const json::exception&) {
            // The parser throws out_of_range, with no position, for a number too large for a double.
            throw DataError(source + ": holds a number too large to read");
        }
    }
    void OnlyFields(const json& object, const std::string& field,
                    std::initializer_list<const char*> known) const {
        if (!object.is_object())
            Expected(field, "an object", object);
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool listed = false;
            for (const char* k : known)
                listed = listed || it.key() == k;
            if (!listed)
                Fail(field + "." + it.key(), "unknown field");
        }
    }
    const json& Member(const json& object, const std::string& field, const char* key) const {
        auto it = object.find(key);
        if (it == object.end())
            Fail(field + "." + key, "missing");
        return *it;
    }
    const json& Array(const json& object, const std::string& field, const char* key) const {
        const json& value = Member(object, field, key);
        if (!value.is_array())
            Expected(field + "." + key, "a list", value);
        return value;
    }
    std::string Name(const json& value, const std::string& field) const {
        if (!value.is_string() || value.get_ref<const std::string&>().empty())
            Expected(field, "a non-empty string", value);
        return value.get<std::string>();
    }
    float Number(const json& value, const std::string& field) const {
        if (!value.is_number() || !std::isfinite(value.get<double>()))
            Expected(field, "a number", value);
        return value.get<float>();
    }
    float Positive(const json& value, const std::string& field) const {
        if (!value.is_number() || !(value.get<double>() > 0.0) || !std::isfinite(value.get<double>()))
            Expected(field, "a positive number", value);
        return value.get<float>();
    }
    int Whole(const json& value, const std::string& field, int min, const char* what) const {
        if (!value.is_number_integer() || value.get<long long>() < min || value.get<long long>() > 1000000)
            Expected(field, what, value);
        return value.get<int>();
    }
    // [min, max] with min <= max.
    std::pair<float, float> Range(const json& object, const std::string& field, const char* key,
                                  bool positive) const {
        const json& value = Member(object, field, key);
        const std::string where = field + "." + key;
        if (!value.is_array() || value.size() != 2)
            Expected(where, "[min, max]", value);
        float a = positive ? Positive(value[0], where + "[0]") : Number(value[0], where + "[0]");
        float b = positive ? Positive(value[1], where + "[1]") : Number(value[1], where + "[1]");
        if (a > b)
            Expected(where, "min <= max", value);
        return {a, b};
    }

private:
    std::string source;
};

// What every swimmer has; `wholeMultiplier` for fish (integer division of the level).
void ReadSwimmer(const Reader& in, const json& node, const std::string& field, SeaLifeCatalogue::Swimmer& out,
                 bool wholeMultiplier) {
    out.name = in.Name(in.Member(node, field, "name"), field + ".name");
    out.skeleton = in.Name(in.Member(node, field, "skeleton"), field + ".skeleton");
    const json& collider = in.Member(node, field, "collider");
    if (!collider.is_array() || collider.size() != 2)
        in.Expected(field + ".collider", "[width, height]", collider);
    out.colliderWidth = in.Positive(collider[0], field + ".collider[0]");
    out.colliderHeight = in.Positive(collider[1], field + ".collider[1]");
    const json& timers = in.Member(node, field, "timers");
    if (!timers.is_array() || timers.size() != 2)
        in.Expected(field + ".timers", "[vertical, horizontal]", timers);
    out.changeVertTimer = in.Positive(timers[0], field + ".timers[0]");
    out.changeHorTimer = in.Positive(timers[1], field + ".timers[1]");
    std::tie(out.minVertBorder, out.maxVertBorder) = in.Range(node, field, "vertBorders", false);
    std::tie(out.minHorBorder, out.maxHorBorder) = in.Range(node, field, "horBorders", false);
    std::tie(out.vertMinSpeed, out.vertMaxSpeed) = in.Range(node, field, "vertSpeed", false);
    std::tie(out.horMinSpeed, out.horMaxSpeed) = in.Range(node, field, "horSpeed", false);
    if (out.vertMinSpeed < 0)
        in.Expected(field + ".vertSpeed", "speeds >= 0", node["vertSpeed"]);
    if (out.horMinSpeed < 0)
        in.Expected(field + ".horSpeed", "speeds >= 0", node["horSpeed"]);
    const json& multiplier = in.Member(node, field, "speedPerLevelMultiplier");
    const std::string mField = field + ".speedPerLevelMultiplier";
    if (wholeMultiplier) {
        out.speedPerLevelMultiplier =
            static_cast<float>(in.Whole(multiplier, mField, 0, "a whole number >= 0"));
    } else {
        out.speedPerLevelMultiplier = in.Number(multiplier, mField);
        if (out.speedPerLevelMultiplier == 0.0f)
            in.Expected(mField, "a number other than 0", multiplier);
    }
}

} // namespace

bool SeaLifeCatalogue::LoadFolder(const std::filesystem::path& folder, std::string* error) {
    std::array<std::string, 3> texts;
    const std::array<const char*, 3> names{"fishes.json", "creatures.json", "pools.json"};
    for (size_t i = 0; i < names.size(); ++i) {
        std::ifstream file(folder / names[i], std::ios::binary);
        if (!file) {
            if (error)
                *error = (folder / names[i]).string() + ": cannot be read";
            return false;
        }
        std::ostringstream text;
        text << file.rdbuf();
        texts[i] = text.str();
    }
    return LoadJson(texts[0], texts[1], texts[2], error);
}

bool SeaLifeCatalogue::LoadJson(std::string_view fishesText, std::string_view creaturesText,
                                std::string_view poolsText, std::string* error) {
    try {
        std::set<std::string> swimmerNames;
        auto unique = [&swimmerNames](const Reader& in, const std::string& field, const std::string& name) {
            if (!swimmerNames.insert(name).second)
                in.Fail(field + ".name", "\"" + name + "\" is used twice");
        };

        Reader fishIn("fishes.json");
        const json fishRoot = fishIn.Parse(fishesText);
        fishIn.OnlyFields(fishRoot, "(root)", {"fishes"});
        std::vector<FishKind> newFishes;
        const json& fishList = fishIn.Array(fishRoot, "(root)", "fishes");
        if (fishList.empty())
            fishIn.Fail("fishes", "the list is empty");
        for (size_t i = 0; i < fishList.size(); ++i) {
            const std::string field = "fishes[" + std::to_string(i) + "]";
            fishIn.OnlyFields(fishList[i], field,
                              {"name", "skeleton", "collider", "timers", "vertBorders", "horBorders",
                               "vertSpeed", "horSpeed", "speedPerLevelMultiplier", "fishType"});
            FishKind fish;
            ReadSwimmer(fishIn, fishList[i], field, fish, true);
            fish.fishType = fishIn.Whole(fishIn.Member(fishList[i], field, "fishType"), field + ".fishType",
                                         1, "a fish kind 1 to 20");
            if (fish.fishType > 20)
                fishIn.Expected(field + ".fishType", "a fish kind 1 to 20", fishList[i]["fishType"]);
            unique(fishIn, field, fish.name);
            newFishes.push_back(std::move(fish));
        }

        Reader creatureIn("creatures.json");
        const json creatureRoot = creatureIn.Parse(creaturesText);
        creatureIn.OnlyFields(creatureRoot, "(root)", {"creatures", "crab", "decorations"});
        std::vector<CreatureKind> newCreatures;
        const json& creatureList = creatureIn.Array(creatureRoot, "(root)", "creatures");
        for (size_t i = 0; i < creatureList.size(); ++i) {
            const std::string field = "creatures[" + std::to_string(i) + "]";
            creatureIn.OnlyFields(creatureList[i], field,
                                  {"name", "skeleton", "collider", "timers", "vertBorders", "horBorders",
                                   "vertSpeed", "horSpeed", "speedPerLevelMultiplier", "kind"});
            CreatureKind creature;
            ReadSwimmer(creatureIn, creatureList[i], field, creature, false);
            const json& kind = creatureIn.Member(creatureList[i], field, "kind");
            const auto named =
                kind.is_string() ? SceneSecondaryFishTypeNamed(kind.get<std::string>()) : std::nullopt;
            if (!named)
                creatureIn.Expected(field + ".kind", "a creature kind (Shoe, Shark, ... Can2)", kind);
            creature.kind = *named;
            unique(creatureIn, field, creature.name);
            newCreatures.push_back(std::move(creature));
        }
        Swimmer newCrab;
        const json& crabNode = creatureIn.Member(creatureRoot, "(root)", "crab");
        creatureIn.OnlyFields(crabNode, "crab",
                              {"name", "skeleton", "collider", "timers", "vertBorders", "horBorders",
                               "vertSpeed", "horSpeed", "speedPerLevelMultiplier"});
        ReadSwimmer(creatureIn, crabNode, "crab", newCrab, false);
        std::vector<Decoration> newDecorations;
        const json& decoList = creatureIn.Array(creatureRoot, "(root)", "decorations");
        for (size_t i = 0; i < decoList.size(); ++i) {
            const std::string field = "decorations[" + std::to_string(i) + "]";
            creatureIn.OnlyFields(decoList[i], field, {"name", "skeleton", "radius"});
            Decoration deco;
            deco.name = creatureIn.Name(creatureIn.Member(decoList[i], field, "name"), field + ".name");
            deco.skeleton =
                creatureIn.Name(creatureIn.Member(decoList[i], field, "skeleton"), field + ".skeleton");
            deco.radius =
                creatureIn.Positive(creatureIn.Member(decoList[i], field, "radius"), field + ".radius");
            newDecorations.push_back(std::move(deco));
        }

        Reader poolIn("pools.json");
        const json poolRoot = poolIn.Parse(poolsText);
        poolIn.OnlyFields(poolRoot, "(root)", {"pools"});
        std::vector<Pool> newPools;
        std::set<std::string> poolNames;
        const json& poolList = poolIn.Array(poolRoot, "(root)", "pools");
        for (size_t i = 0; i < poolList.size(); ++i) {
            const std::string field = "pools[" + std::to_string(i) + "]";
            const json& node = poolList[i];
            poolIn.OnlyFields(
                node, field,
                {"name", "fishes", "secondary", "quantity", "respawnPeriod", "crab", "decorations"});
            Pool pool;
            pool.name = poolIn.Name(poolIn.Member(node, field, "name"), field + ".name");
            if (!poolNames.insert(pool.name).second)
                poolIn.Fail(field + ".name", "\"" + pool.name + "\" is used twice");
            const json& fishNames = poolIn.Array(node, field, "fishes");
            if (fishNames.empty())
                poolIn.Fail(field + ".fishes", "the list is empty");
            for (size_t k = 0; k < fishNames.size(); ++k) {
                const std::string where = field + ".fishes[" + std::to_string(k) + "]";
                std::string name = poolIn.Name(fishNames[k], where);
                bool known = false;
                for (const FishKind& f : newFishes)
                    known = known || f.name == name;
                if (!known)
                    poolIn.Fail(where, "\"" + name + "\" is not a fish of fishes.json");
                pool.fishes.push_back(std::move(name));
            }
            const json& slots = poolIn.Array(node, field, "secondary");
            if (slots.size() < static_cast<size_t>(kSecondarySlots))
                poolIn.Expected(field + ".secondary", "at least 14 creature slots", slots);
            for (size_t k = 0; k < slots.size(); ++k) {
                const std::string where = field + ".secondary[" + std::to_string(k) + "]";
                std::string name = poolIn.Name(slots[k], where);
                bool known = false;
                for (const CreatureKind& c : newCreatures)
                    known = known || c.name == name;
                if (!known)
                    poolIn.Fail(where, "\"" + name + "\" is not a creature of creatures.json");
                pool.secondary.push_back(std::move(name));
            }
            pool.quantity = poolIn.Whole(poolIn.Member(node, field, "quantity"), field + ".quantity",
                                         kMinQuantity, "a whole number >= 4");
            pool.respawnPeriod =
                poolIn.Positive(poolIn.Member(node, field, "respawnPeriod"), field + ".respawnPeriod");
            const json& crabFlag = poolIn.Member(node, field, "crab");
            if (!crabFlag.is_boolean())
                poolIn.Expected(field + ".crab", "true or false", crabFlag);
            pool.crab = crabFlag.get<bool>();
            const json& placed = poolIn.Array(node, field, "decorations");
            for (size_t k = 0; k < placed.size(); ++k) {
                const std::string where = field + ".decorations[" + std::to_string(k) + "]";
                poolIn.OnlyFields(placed[k], where, {"name", "x", "y"});
                PlacedDecoration deco;
                deco.name = poolIn.Name(poolIn.Member(placed[k], where, "name"), where + ".name");
                bool known = false;
                for (const Decoration& d : newDecorations)
                    known = known || d.name == deco.name;
                if (!known)
                    poolIn.Fail(where + ".name",
                                "\"" + deco.name + "\" is not a decoration of creatures.json");
                deco.x = poolIn.Number(poolIn.Member(placed[k], where, "x"), where + ".x");
                deco.y = poolIn.Number(poolIn.Member(placed[k], where, "y"), where + ".y");
                pool.decorations.push_back(std::move(deco));
            }
            newPools.push_back(std::move(pool));
        }

        fishes = std::move(newFishes);
        creatures = std::move(newCreatures);
        crab = std::move(newCrab);
        decorations = std::move(newDecorations);
        pools = std::move(newPools);
        return true;
    } catch (const DataError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

const SeaLifeCatalogue::FishKind* SeaLifeCatalogue::FindFish(std::string_view name) const {
    for (const FishKind& f : fishes)
        if (f.name == name)
            return &f;
    return nullptr;
}

const SeaLifeCatalogue::CreatureKind* SeaLifeCatalogue::FindCreature(std::string_view name) const {
    for (const CreatureKind& c : creatures)
        if (c.name == name)
            return &c;
    return nullptr;
}

const SeaLifeCatalogue::Decoration* SeaLifeCatalogue::FindDecoration(std::string_view name) const {
    for (const Decoration& d : decorations)
        if (d.name == name)
            return &d;
    return nullptr;
}

const SeaLifeCatalogue::Pool* SeaLifeCatalogue::FindPool(std::string_view name) const {
    for (const Pool& p : pools)
        if (p.name == name)
            return &p;
    return nullptr;
}

} // namespace reelbay
