#include "game/sealife/BackgroundCatalogue.h"

#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiLoadError.h"
#include "game/sealife/BackFish.h"
#include "game/sealife/StretchBackground.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace reelbay {

namespace {

using nlohmann::json;

// One line: "<file>: <field>: <what is wrong>".
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Reader {
public:
    explicit Reader(std::string_view sourceName) : source(sourceName) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw DataError(source + ": " + field + ": " + problem);
    }
    [[noreturn]] void Expected(const std::string& field, const char* what, const json& value) const {
        Fail(field, std::string("expected ") + what + ", got " + UiJson::Show(value));
    }

    void OnlyFields(const json& object, const std::string& field,
                    std::initializer_list<const char*> known) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            const std::string& key = it.key();
            bool listed = std::any_of(known.begin(), known.end(), [&key](const char* k) { return key == k; });
            if (!listed)
                Fail(field.empty() ? key : field + "." + key, "unknown field");
        }
    }
    const json& Member(const json& object, const std::string& field, const char* key) const {
        auto it = object.find(key);
        if (it == object.end())
            Fail(field.empty() ? std::string(key) : field + "." + key, "missing");
        return *it;
    }
    std::string Name(const json& value, const std::string& field) const {
        if (!value.is_string() || value.get_ref<const std::string&>().empty())
            Expected(field, "a non-empty string", value);
        return value.get<std::string>();
    }
    float Positive(const json& value, const std::string& field) const {
        if (!value.is_number() || !(value.get<double>() > 0.0))
            Expected(field, "a positive number", value);
        return value.get<float>();
    }

private:
    std::string source;
};

struct Parsed {
    Vec2 backdropSize;
    std::vector<BackgroundCatalogue::Background> backgrounds;
};

Parsed Read(const json& root, const Reader& in) {
    if (!root.is_object())
        in.Expected("(root)", "an object", root);
    in.OnlyFields(root, "", {"backdropSize", "backgrounds"});

    Parsed out;
    const json& size = in.Member(root, "", "backdropSize");
    if (!size.is_array() || size.size() != 2)
        in.Expected("backdropSize", "[width, height]", size);
    out.backdropSize = {in.Positive(size[0], "backdropSize[0]"), in.Positive(size[1], "backdropSize[1]")};

    const json& list = in.Member(root, "", "backgrounds");
    if (!list.is_array())
        in.Expected("backgrounds", "an array", list);
    if (list.size() < static_cast<size_t>(BackgroundCatalogue::kMinBackgrounds))
        in.Fail("backgrounds", std::to_string(list.size()) + " entries, at least " +
                                   std::to_string(BackgroundCatalogue::kMinBackgrounds) +
                                   " are needed (one per level 1 to 25)");

    std::set<std::string> names;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string field = "backgrounds[" + std::to_string(i) + "]";
        const json& entry = list[i];
        if (!entry.is_object())
            in.Expected(field, "an object", entry);
        in.OnlyFields(entry, field, {"name", "backdrops", "fishPool"});

        BackgroundCatalogue::Background background;
        background.name = in.Name(in.Member(entry, field, "name"), field + ".name");
        if (!names.insert(background.name).second)
            in.Fail(field + ".name",
                    "\"" + background.name + "\" is already the name of an earlier background");
        const json& backdrops = in.Member(entry, field, "backdrops");
        if (!backdrops.is_array() || backdrops.empty())
            in.Expected(field + ".backdrops", "a non-empty array of art names", backdrops);
        for (size_t b = 0; b < backdrops.size(); ++b)
            background.backdrops.push_back(
                in.Name(backdrops[b], field + ".backdrops[" + std::to_string(b) + "]"));
        background.fishPool = in.Name(in.Member(entry, field, "fishPool"), field + ".fishPool");
        out.backgrounds.push_back(std::move(background));
    }
    return out;
}

} // namespace

bool BackgroundCatalogue::LoadFromFile(const std::filesystem::path& path, std::string* error) {
    std::string text;
    try {
        text = UiJson::ReadFile(path);
    } catch (const UiLoadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
    return LoadFromJson(text, path.filename().string(), error);
}

bool BackgroundCatalogue::LoadFromJson(std::string_view text, std::string_view source, std::string* error) {
    Parsed parsed;
    try {
        const std::string sourceName(source);
        parsed = Read(UiJson::Parse(text, sourceName), Reader(sourceName));
    } catch (const std::exception& e) {
        if (error)
            *error = e.what();
        return false;
    }

    std::vector<std::unique_ptr<Template>> pools;
    auto poolNamed = [&pools](const std::string& name) -> const Template* {
        for (const auto& p : pools)
            if (p->Name() == name)
                return p.get();
        // An empty object tree for now; SetFishPoolRecipe fills it.
        pools.push_back(std::make_unique<Template>(name, [](SceneObject&) {}));
        return pools.back().get();
    };

    std::vector<std::unique_ptr<Template>> templates;
    for (const Background& background : parsed.backgrounds) {
        const Template* pool = poolNamed(background.fishPool);
        templates.push_back(std::make_unique<Template>(
            background.name,
            [backdrops = background.backdrops, size = parsed.backdropSize, pool](SceneObject& root) {
                for (size_t i = 0; i < backdrops.size(); ++i) {
                    SceneObject& layer = root.GetEngine().CreateObject(backdrops[i], &root);
                    auto& sprite = layer.AddComponent<SpriteRenderer>();
                    sprite.image = backdrops[i];
                    sprite.size = size;
                    sprite.SetSortingLayer(kSortingLayer);
                    sprite.SetSortingOrder(static_cast<int>(i));
                    layer.AddComponent<StretchBackground>();
                }
                root.AddComponent<BackFish>().fishPool = pool;
            }));
    }

    backgrounds = std::move(parsed.backgrounds);
    backdropSize = parsed.backdropSize;
    backgroundTemplates = std::move(templates);
    poolTemplates = std::move(pools);
    return true;
}

std::vector<const Template*> BackgroundCatalogue::BackgroundTemplates() const {
    std::vector<const Template*> out;
    out.reserve(backgroundTemplates.size());
    for (const auto& t : backgroundTemplates)
        out.push_back(t.get());
    return out;
}

const Template* BackgroundCatalogue::FindBackground(std::string_view name) const {
    for (const auto& t : backgroundTemplates)
        if (t->Name() == name)
            return t.get();
    return nullptr;
}

const Template* BackgroundCatalogue::FindFishPool(std::string_view name) const {
    for (const auto& t : poolTemplates)
        if (t->Name() == name)
            return t.get();
    return nullptr;
}

std::vector<std::string> BackgroundCatalogue::FishPoolNames() const {
    std::vector<std::string> out;
    for (const auto& t : poolTemplates)
        out.push_back(t->Name());
    return out;
}

bool BackgroundCatalogue::SetFishPoolRecipe(std::string_view poolName,
                                            std::function<void(SceneObject&)> recipe) {
    for (auto& t : poolTemplates) {
        if (t->Name() == poolName) {
            *t = Template(t->Name(), std::move(recipe));
            return true;
        }
    }
    return false;
}

} // namespace reelbay
