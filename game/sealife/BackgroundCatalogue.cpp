/*
 * Turns the backgrounds JSON into templates in two stages: Read checks the whole document into
 * plain data, then LoadFromJson builds pool and background templates from it. The members are
 * replaced only after both stages are through. Background templates hold plain pointers to pool
 * templates, so the two lists belong together: they are swapped in the same call, and a pool's
 * recipe is changed in place instead of making a new object.
 */
#include "game/sealife/BackgroundCatalogue.h"

#include "engine/base/JsonField.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "game/sealife/BackFish.h"
#include "game/sealife/StretchBackground.h"

#include <set>

namespace reelbay {

namespace {

struct Parsed {
    Vec2 backdropSize;
    std::vector<BackgroundCatalogue::Background> backgrounds;
};

Parsed Read(const JsonField& root) {
    root.OnlyMembers({"backdropSize", "backgrounds"});

    Parsed out;
    auto [width, height] = root.Member("backdropSize").Pair("[width, height]");
    // In world units (the view is about 10 high); far larger would overflow the backdrop's raster.
    constexpr float kLargestBackdrop = 100.0f;
    out.backdropSize = {width.Between(0.01f, kLargestBackdrop), height.Between(0.01f, kLargestBackdrop)};

    const JsonField list = root.Member("backgrounds");
    const std::vector<JsonField> entries = list.Elements(0, "an array");
    // Elements is asked for a minimum of 0 so that a short list gets as far as this check, whose
    // message gives both the number found and the number needed.
    if (entries.size() < static_cast<size_t>(BackgroundCatalogue::kMinBackgrounds))
        list.Fail(std::to_string(entries.size()) + " entries, at least " +
                  std::to_string(BackgroundCatalogue::kMinBackgrounds) +
                  " are needed (one per level 1 to 25)");

    std::set<std::string> names;
    for (const JsonField& entry : entries) {
        entry.OnlyMembers({"name", "backdrops", "fishPool"});
        BackgroundCatalogue::Background background;
        const JsonField name = entry.Member("name");
        background.name = name.Name();
        // FindBackground returns the first match, so a second background of the same name could
        // never be found by name.
        if (!names.insert(background.name).second)
            name.Fail("\"" + background.name + "\" is already the name of an earlier background");
        for (const JsonField& backdrop :
             entry.Member("backdrops").Elements(1, "a non-empty array of art names"))
            background.backdrops.push_back(backdrop.Name());
        background.fishPool = entry.Member("fishPool").Name();
        out.backgrounds.push_back(std::move(background));
    }
    return out;
}

} // namespace

bool BackgroundCatalogue::LoadFromFile(const std::filesystem::path& path, std::string* error) {
    std::string text;
    try {
        text = JsonField::ReadFile(path);
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
    // Only the last part of the path goes into messages: data/levels/backgrounds.json is reported
    // as backgrounds.json.
    return LoadFromJson(text, path.filename().string(), error);
}

bool BackgroundCatalogue::LoadFromJson(std::string_view text, std::string_view source, std::string* error) {
    Parsed parsed;
    try {
        const nlohmann::json document = JsonField::Parse(text, source);
        parsed = Read(JsonField(document, std::string(source)));
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }

    std::vector<std::unique_ptr<Template>> pools;
    // Finds or creates the pool template of that name. The pointer stays good while the vector
    // grows, because the vector moves the unique_ptrs and not the templates they own.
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
        // The recipe outlives this function, so it keeps its own copies of the art names and the
        // size. The pool is captured as a pointer, which is how a recipe set later reaches
        // backgrounds built here.
        templates.push_back(std::make_unique<Template>(
            background.name,
            [backdrops = background.backdrops, size = parsed.backdropSize, pool](SceneObject& root) {
                for (size_t i = 0; i < backdrops.size(); ++i) {
                    SceneObject& layer = root.GetEngine().CreateObject(backdrops[i], &root);
                    auto& sprite = layer.AddComponent<SpriteRenderer>();
                    sprite.image = backdrops[i];
                    sprite.size = size;
                    sprite.edgeBleed = SpriteRenderer::kTallScreenBleed; // sky up, sand down
                    sprite.SetSortingLayer(kSortingLayer);
                    sprite.SetSortingOrder(static_cast<int>(i));
                    layer.AddComponent<StretchBackground>();
                }
                root.AddComponent<BackFish>().fishPool = pool;
            }));
    }

    // Nothing below can reject the document any more. The old background templates go before the
    // pools they point to. Template pointers handed out before a reload end here, so callers must
    // fetch them again.
    backgrounds = std::move(parsed.backgrounds);
    backdropSize = parsed.backdropSize;
    backgroundTemplates = std::move(templates);
    poolTemplates = std::move(pools);
    return true;
}

// The order is that of the JSON list, so index i here matches Backgrounds()[i].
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

// Each pool is listed once, in order of first use: backgrounds naming pools A, B, A give A, B.
std::vector<std::string> BackgroundCatalogue::FishPoolNames() const {
    std::vector<std::string> out;
    for (const auto& t : poolTemplates)
        out.push_back(t->Name());
    return out;
}

// The new recipe replaces the earlier one whole; it does not add to it. Every successful load
// makes new, empty pools, so recipes have to be set again after it.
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
