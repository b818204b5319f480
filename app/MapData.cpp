/*
 * Reads map.json into a MapData, checking it on the way. LoadFromFile fetches the text and passes
 * it to LoadFromJson, which parses it and lets Read build a fresh map from the root object.
 * Problems travel as JsonReadError up to the two loaders, which turn them into false and a
 * message, so callers see no such exception.
 */
#include "app/MapData.h"

#include "engine/base/JsonField.h"

namespace reelbay {

namespace {

// An optional number: absent leaves `out` as it is.
void ReadNumber(const JsonField& object, std::string_view key, float& out) {
    // Leaving the value alone keeps the default from the struct: without "moveThreshold" it stays
    // 0.05.
    if (auto field = object.Optional(key))
        out = field->Number();
}

// A list that may be left out: absent is an empty list.
std::vector<JsonField> OptionalList(const JsonField& root, std::string_view key) {
    auto field = root.Optional(key);
    return field ? field->Elements() : std::vector<JsonField>{};
}

// Returns a complete map or throws; a partly filled one does not get out.
MapData Read(const JsonField& root, int highestLevel) {
    // Optional keys are skipped silently when absent, so without this check a misspelled
    // "moveThreshold" would just leave the default in place.
    root.OnlyMembers({"maxLevelMap", "mapWidth", "decelerationRate", "maxTimeDelayBeforeStartInertia",
                      "moveThreshold", "stars", "decorations", "menuFish"});
    MapData map;
    // One star per level: the map must know every level the rules have.
    map.maxLevelMap = root.Member("maxLevelMap")
                          .Whole(highestLevel, highestLevel,
                                 "the highest level of levels.json, " + std::to_string(highestLevel));
    // Unlike the scrolling values below, the width has no usable default: the struct starts it at
    // 0.
    map.mapWidth = root.Member("mapWidth").Positive();
    ReadNumber(root, "decelerationRate", map.decelerationRate);
    ReadNumber(root, "maxTimeDelayBeforeStartInertia", map.maxTimeDelayBeforeStartInertia);
    ReadNumber(root, "moveThreshold", map.moveThreshold);

    // A missing list arrives here as an empty one and then fails the count check like any list of
    // the wrong length. BuildMap relies on that check when it looks up a star by level.
    const std::vector<JsonField> stars = OptionalList(root, "stars");
    if (static_cast<int>(stars.size()) != map.maxLevelMap)
        root.Member("stars").Fail(std::to_string(stars.size()) + " positions, maxLevelMap is " +
                                  std::to_string(map.maxLevelMap));
    for (const JsonField& star : stars) {
        // An entry such as [1.5, -0.3] becomes x 1.5 and y -0.3.
        auto [x, y] = star.Pair("[x, y]");
        map.stars.push_back({x.Number(), y.Number()});
    }
    for (const JsonField& d : OptionalList(root, "decorations")) {
        d.OnlyMembers({"name", "skeleton", "sound", "x", "y", "width", "height"});
        MapDecoration deco;
        deco.name = d.Member("name").String();
        deco.skeleton = d.Member("skeleton").String();
        // Without the key the name stays empty, which BuildMap takes as a decoration with no tap
        // sound.
        if (auto sound = d.Optional("sound"))
            deco.sound = sound->String();
        ReadNumber(d, "x", deco.x);
        ReadNumber(d, "y", deco.y);
        ReadNumber(d, "width", deco.width);
        ReadNumber(d, "height", deco.height);
        map.decorations.push_back(deco);
    }
    for (const JsonField& f : OptionalList(root, "menuFish")) {
        f.OnlyMembers({"image", "facesLeft", "x", "y", "speed", "width", "height"});
        MenuFishData fish;
        fish.image = f.Member("image").String();
        // Absent means false, and BuildMap then leaves the picture unturned.
        if (auto facesLeft = f.Optional("facesLeft"))
            fish.facesLeft = facesLeft->Bool();
        ReadNumber(f, "x", fish.x);
        ReadNumber(f, "y", fish.y);
        ReadNumber(f, "speed", fish.speed);
        ReadNumber(f, "width", fish.width);
        ReadNumber(f, "height", fish.height);
        map.menuFish.push_back(fish);
    }
    return map;
}

} // namespace

bool MapData::LoadFromFile(const std::filesystem::path& file, int highestLevel, std::string& error) {
    // Catches what ReadFile throws; LoadFromJson handles its own errors and reports them through
    // the same `error`.
    try {
        return LoadFromJson(JsonField::ReadFile(file), file.string(), highestLevel, error);
    } catch (const JsonReadError& e) {
        error = e.what();
        return false;
    }
}

bool MapData::LoadFromJson(std::string_view text, std::string_view source, int highestLevel,
                           std::string& error) {
    // Read finishes its whole map before the assignment to *this, so an error anywhere in the text
    // leaves the old data untouched.
    try {
        const nlohmann::json document = JsonField::Parse(text, source);
        *this = Read(JsonField(document, std::string(source)), highestLevel);
        return true;
    } catch (const JsonReadError& e) {
        error = e.what();
        return false;
    }
}

} // namespace reelbay
