/*
 * Lists the pictures a level will need, each with its longer side in design pixels. The
 * constructor reads what does not depend on the level, the sea life and the effect sizes; Next
 * decides when a list is due, and Of puts it together from the effects, the scene's present
 * objects, the chosen character and the level's background and fish pool. World sizes are divided
 * by the camera's world units per pixel when a list is made, so they follow the camera of that
 * moment. A picture may appear more than once, with different sizes.
 */
#include "app/LevelArtForecast.h"

#include "app/GameScene.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/SkeletonData.h"
#include "engine/base/Log.h"
#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/effects/EffectLibrary.h"
#include "engine/ui/UiDocument.h"
#include "game/sealife/BackgroundCatalogue.h"
#include "game/session/LevelCatalogue.h"
#include "game/shared/SessionState.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/Skin.h"
#include "ui/framework/Fader.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

namespace {

float WorldPerPixel(const Engine& engine) {
    return engine.GetCamera().WorldPerPixel();
}

// The longer side of a drawn quad, in world units.
float LongSide(const DrawQuad& quad) {
    // Subtracting the moved origin leaves the two sides as turned and scaled vectors: a 3 by 4
    // quad at twice the scale gives 6 and 8, so the result is 8 wherever it stands and however it
    // is turned.
    const Vec2 origin = quad.transform.Apply({0, 0});
    const Vec2 across = quad.transform.Apply({quad.size.x, 0}) - origin;
    const Vec2 down = quad.transform.Apply({0, quad.size.y}) - origin;
    return std::max(std::hypot(across.x, across.y), std::hypot(down.x, down.y));
}

// An element's pictures at its laid-out size, or for a hidden one the size its style sets.
void AddElement(const UiElement& element, LevelArtForecast::Pictures& out) {
    const UiStyle& style = element.ResolvedStyle();
    const UiRect box = element.Box();
    float side = std::max(box.width, box.height);
    // The style stands in when both sides are plain pixels. An auto or percentage size cannot be
    // known without a layout, so such an element adds no picture, but its children are still
    // visited.
    if (side <= 0 && !style.width.isAuto && !style.height.isAuto && style.width.percent == 0 &&
        style.height.percent == 0)
        side = std::max(style.width.px, style.height.px);
    if (!style.backgroundImage.empty() && side > 0)
        out.emplace_back(style.backgroundImage, side);
    for (const auto& child : element.Children())
        AddElement(*child, out);
}

} // namespace

// Keeps a reference to the scene, which must outlive the forecast. Data that fails to load does
// not stop anything; the lists are just made from what there is.
LevelArtForecast::LevelArtForecast(const GameScene& owner) : scene(owner) {
    const std::filesystem::path& data = scene.Context().dataRoot;
    std::string error;
    if (!sealife.LoadFolder(data / "sealife", &error))
        Log::Warn("LevelArtForecast: {}; the swimmers' pictures are drawn when they first swim in", error);
    // The particles at their largest (the scene read the same library at its start).
    const auto library = EffectLibrary::Shared(data / "effects", &error);
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(data / "effects", ec);
         library && !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const EffectDefinition* effect = library->Find(it->path().stem().string());
        if (it->path().extension() != ".json" || !effect)
            continue;
        // With a largest size of 0.2, a jitter up to 1.5 and an aspect of 2, `side` is 0.3 and the
        // longer side 0.6. An aspect below 1 counts as 1, because `side` itself is then the longer
        // one.
        const float side = std::max(effect->size.min, effect->size.max) * effect->sizeJitter.max;
        effects.emplace_back(effect->image, side * std::max(effect->aspect, 1.0f));
    }
}

LevelArtForecast::Pictures LevelArtForecast::Next() {
    const Fader* fader = scene.Context().fader.Get();
    const bool fadingNow = fader && fader->Object().ActiveSelf();
    const bool started = fadingNow && !fading;
    // Stored before the early return, so that a fade in progress counts once: the next call finds
    // `fading` already true and `started` stays false. Next has to be called between two fades to
    // notice the second.
    fading = fadingNow;
    if (asked && !started)
        return {};
    asked = true;
    return Of(SessionOf(scene.Context().engine).currentLevel);
}

LevelArtForecast::Pictures LevelArtForecast::Of(int level) const {
    const SceneContext& context = scene.Context();
    const float perPixel = WorldPerPixel(context.engine);
    Pictures out;
    // At 0.01 world units a pixel, a particle 0.6 long comes out as 60.
    for (const auto& [image, side] : effects)
        out.emplace_back(image, side / perPixel);
    AddScene(out);
    if (const Character* character = context.characters ? context.characters->SelectedCharacter() : nullptr)
        if (const Skin* skin = character->SelectedSkin())
            AddSkeleton(skin->SkeletonDataAsset(), 1.0f, out);
    const auto& backgrounds = context.backgrounds->Backgrounds();
    std::string name = context.levels->LevelOf(level).background;
    // A level without a background of its own plays the one at its place, where there is one.
    if (name.empty() && level >= 1 && level <= static_cast<int>(backgrounds.size()))
        name = backgrounds[static_cast<size_t>(level - 1)].name;
    auto background = std::find_if(backgrounds.begin(), backgrounds.end(),
                                   [&name](const auto& candidate) { return candidate.name == name; });
    // Without a known background the list still holds the effects, the scene and the chosen
    // character's skin.
    if (background == backgrounds.end())
        return out;
    const Vec2 backdrop = context.backgrounds->BackdropSize();
    for (const std::string& picture : background->backdrops)
        out.emplace_back(picture, std::max(backdrop.x, backdrop.y) / perPixel);
    const SeaLifeCatalogue::Pool* pool = sealife.FindPool(background->fishPool);
    if (!pool)
        return out;
    for (const std::string& fish : pool->fishes)
        if (const auto* kind = sealife.FindFish(fish))
            AddSkeleton(kind->skeleton, out);
    auto addCreature = [&](const std::string& creature) {
        if (const auto* kind = sealife.FindCreature(creature))
            AddSkeleton(kind->skeleton, out);
    };
    // Secondary swimmers and lanes name creatures, not fish, so they share this lookup; a name the
    // catalogue lacks is passed over.
    std::for_each(pool->secondary.begin(), pool->secondary.end(), addCreature);
    for (const SeaLifeCatalogue::Lane& lane : pool->lanes)
        addCreature(lane.creature);
    for (const SeaLifeCatalogue::PlacedDecoration& placed : pool->decorations)
        if (const auto* decoration = sealife.FindDecoration(placed.name))
            AddSkeleton(decoration->skeleton, out);
    if (pool->crab)
        AddSkeleton(sealife.Crab().skeleton, out);
    return out;
}

void LevelArtForecast::AddSkeleton(std::string_view name, Pictures& out) const {
    AddSkeleton(scene.Context().Skeleton(name), 1.0f, out);
}

// Every attachment of every skin, at its size in the skeleton times `scale`.
void LevelArtForecast::AddSkeleton(const SkeletonData* skeleton, float scale, Pictures& out) const {
    // An animator may hold no skeleton, as BuildMap's decorations do when theirs is not found.
    if (!skeleton)
        return;
    const float perPixel = WorldPerPixel(scene.Context().engine);
    for (const SkeletonData::Skin& skin : skeleton->Skins())
        for (const auto& slot : skin.attachments)
            for (const auto& [attachmentName, attachment] : slot)
                out.emplace_back(attachment.image,
                                 scale * std::max(attachment.width, attachment.height) / perPixel);
}

// Whatever the scene's renderers and documents would draw now, shown or not (a skeleton not
// built yet by its whole data).
void LevelArtForecast::AddScene(Pictures& out) const {
    const Engine& engine = scene.Context().engine;
    const float perPixel = WorldPerPixel(engine);
    DrawList drawn;
    for (const auto& object : engine.Objects())
        for (const auto& component : object->Components()) {
            // Tested ahead of Renderer, so an animator that is one too is listed by its skeleton's
            // skins and not by what it shows now.
            if (const auto* animator = dynamic_cast<const SkeletonAnimator*>(component.get())) {
                const Vec3 scale = object->LossyScale();
                // A mirrored object can have a negative scale: -2 by 1 must count as 2, not 1.
                AddSkeleton(animator->skeletonData, std::max(std::fabs(scale.x), std::fabs(scale.y)), out);
            } else if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
                renderer->CollectDraw(drawn, 0);
            } else if (const auto* document = dynamic_cast<const UiDocument*>(component.get()))
                AddElement(document->Layout().Root(), out);
        }
    for (const DrawQuad& quad : drawn.quads)
        if (!quad.image.empty())
            out.emplace_back(std::string(quad.image), LongSide(quad) / perPixel);
}

} // namespace reelbay
