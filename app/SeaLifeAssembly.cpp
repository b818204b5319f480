/*
 * Turns the sea life data into objects that can be built on demand. The catalogue is loaded and
 * its skeletons are checked, then each fish and creature kind becomes a template, and each fish
 * pool named by the backgrounds gets a recipe that places spawners, crab and decorations. Nothing
 * appears in the scene while this runs: the recipes do the building later, from values and
 * template pointers they captured here. The backgrounds, sounds, skeletons and event channels of
 * the context must therefore be filled in before the call.
 */
#include "app/SceneContext.h"
#include "app/SceneParts.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Log.h"
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "game/ContactCategories.h"
#include "game/audio/SoundBank.h"
#include "game/effects/CatchPose.h"
#include "game/sealife/BackgroundCatalogue.h"
#include "game/sealife/Fish.h"
#include "game/sealife/GameInteractableObject.h"
#include "game/sealife/SandFishes.h"
#include "game/sealife/SeaLifeCatalogue.h"
#include "game/sealife/SecondaryFishes.h"
#include "game/sealife/SpawnFishes.h"
#include "game/sealife/SpawnSecondary.h"
#include "game/shared/CameraWorldspaceCoordinates.h"

#include <functional>
#include <map>
#include <memory>

namespace reelbay {

namespace {

// Everything the pool recipes need, kept alive by the recipes themselves.
struct SeaLifeTemplates {
    SeaLifeCatalogue catalogue;
    // Keyed by the kind's name. The templates sit behind unique_ptr, so the plain pointers the
    // pools keep to them stay valid while the map grows.
    std::map<std::string, std::unique_ptr<Template>, std::less<>> fishes;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> creatures;
    // Kinds a pool changes for itself (faster fish, creatures in other lanes).
    std::vector<std::unique_ptr<Template>> poolKinds;
};

// A template because fish, creatures and the crab are separate classes that share these field
// names. The speed per level is left to the callers, since fish convert it and the others do not.
template <typename Mover>
void CopyMovement(const SeaLifeCatalogue::Swimmer& from, Mover& to) {
    to.changeVertTimer = from.changeVertTimer;
    to.changeHorTimer = from.changeHorTimer;
    to.minVertBorder = from.minVertBorder;
    to.maxVertBorder = from.maxVertBorder;
    to.minHorBorder = from.minHorBorder;
    to.maxHorBorder = from.maxHorBorder;
    to.vertMinSpeed = from.vertMinSpeed;
    to.vertMaxSpeed = from.vertMaxSpeed;
    to.horMinSpeed = from.horMinSpeed;
    to.horMaxSpeed = from.horMaxSpeed;
}

// Gives the object a looping animation from the first frame. The animator is returned so that the
// caller can hand its address to the component that drives it. The skeleton data is only pointed
// at and must outlive the object.
SkeletonAnimator& AddSkeleton(SceneObject& object, const SkeletonData* data, const char* starting) {
    auto& animator = object.AddComponent<SkeletonAnimator>();
    animator.skeletonData = data;
    animator.startingAnimation = starting;
    animator.startingLoop = true;
    animator.SetSortingLayer("Default");
    return animator;
}

// The size is the full width and height from the data, which is why the catch pose of a fish works
// with half the width.
void AddBox(SceneObject& object, const SeaLifeCatalogue::Swimmer& from) {
    auto& collider = object.AddComponent<BoxCollider>();
    collider.size = {from.colliderWidth, from.colliderHeight};
    ContactCategories::MakeSwimmer(collider);
}

} // namespace

// Returns false with the reason in `error` at the first problem found. Pools are handled one after
// another, so those before a missing one have already received their recipes by then.
bool BuildSeaLife(SceneContext& context, std::string& error) {
    Engine& engine = context.engine;
    // Shared, because the pool recipes run after this function has returned: each one holds a copy
    // of this pointer, and the last to go frees the templates.
    auto data = std::make_shared<SeaLifeTemplates>();
    if (!data->catalogue.LoadFolder(context.dataRoot / "sealife", &error))
        return false;
    // A fish that lands in the bucket is drawn behind the boat until it is switched off.
    engine.SetSortingLayers({"Background", "Timed", "Default", "Foreground", "UI", "Fader"});

    // Every swimmer starts on "swim": a skeleton without it would hang still in the sea.
    auto swims = [&](const char* file, const SeaLifeCatalogue::Swimmer& kind) {
        const SkeletonData* skeleton = context.Skeleton(kind.skeleton);
        if (!skeleton)
            error = std::string(file) + ": " + kind.name + ".skeleton: no skeleton \"" + kind.skeleton +
                    "\" in data/skeletons";
        else if (!skeleton->FindAnimation("swim"))
            error = (context.dataRoot / "skeletons" / (kind.skeleton + ".json")).string() +
                    ": has no animation \"swim\", which the game plays";
        // False in exactly the two cases that wrote a message above, so a caller can return at
        // once with `error` filled.
        return skeleton && skeleton->FindAnimation("swim");
    };
    // Both lists are checked in full before the first template is made, so the templates below can
    // capture their skeleton pointers knowing they are not null.
    for (const auto& kind : data->catalogue.Fishes())
        if (!swims("fishes.json", kind))
            return false;
    for (const auto& kind : data->catalogue.Creatures())
        if (!swims("creatures.json", kind))
            return false;

    CameraWorldspaceCoordinates* bounds = context.cameraBounds;
    AudioPlaySoundGameEvent* playSound = context.playSound;
    AudioPlaySoundGameEvent* playLoop = context.playLoopSound;
    SoundBank& sounds = *context.sounds;
    // The clips are looked up once and copied into the recipes, which then never need the sound
    // bank themselves.
    SoundClipPtr fishStar = sounds.Get("fish_star");
    SoundClipPtr upLong = sounds.Get("fish_up_long");
    SoundClipPtr bucket = sounds.Get("fish_bucket");
    SoundClipPtr diverCut = sounds.Get("diver_cut");
    SoundClipPtr downLong = sounds.Get("creature_down_long");
    SoundClipPtr crabCut = sounds.Get("crab_cut");
    SoundClipPtr tapChime = sounds.Get("star_and_shell");

    for (const auto& kind : data->catalogue.Fishes()) {
        const SkeletonData* skeleton = context.Skeleton(kind.skeleton);
        // The capture copies the kind, the clips and the pointers, so the recipe does not depend
        // on the loop variable. The engine is held by reference and has to outlive the template.
        // Two kinds of one name would leave only the later one in the map.
        data->fishes[kind.name] = std::make_unique<Template>(kind.name, [=, &engine](SceneObject& root) {
            SkeletonAnimator& animator = AddSkeleton(root, skeleton, "swim");
            AddBox(root, kind);
            SceneObject& star = engine.CreateObject("Star", &root);
            auto& sprite = star.AddComponent<SpriteRenderer>();
            sprite.image = "sealife_star";
            sprite.size = {0.35f, 0.35f};
            sprite.SetSortingLayer("Foreground");
            // Starts hidden; the fish receives a pointer to it below.
            star.SetActive(false);
            auto& fish = root.AddComponent<Fish>();
            fish.fishType = static_cast<Fish::SceneFishType>(kind.fishType);
            fish.cameraWorldspaceCoordinates = bounds;
            fish.audioPlaySoundGameEvent = playSound;
            fish.audioPlayLoopSoundGameEvent = playLoop;
            fish.fishStar = fishStar;
            fish.upLong = upLong;
            fish.bucket = bucket;
            CopyMovement(kind, fish);
            // The cast cuts off a fraction, so 1.9 would become 1. Creatures and the crab take the
            // value as it stands.
            fish.speedPerLevelMultiplier = static_cast<int32_t>(kind.speedPerLevelMultiplier);
            fish.turnChance = kind.turnChance;
            fish.dartRadius = kind.dartRadius;
            fish.dartChance = kind.dartChance;
            fish.schoolMin = kind.schoolMin;
            fish.schoolMax = kind.schoolMax;
            fish.animation = &animator;
            fish.star = &star;
            auto& pose = root.AddComponent<CatchPose>();
            pose.animation = &animator;
            pose.fish = &fish;
            // Half the collider's width: a box 1.2 wide puts the mouth at 0.6.
            pose.mouthX = 0.5f * kind.colliderWidth;
        });
    }
    for (const auto& kind : data->catalogue.Creatures()) {
        const SkeletonData* skeleton = context.Skeleton(kind.skeleton);
        // Unlike the fish recipe this one adds no child object, so it does not capture the engine.
        data->creatures[kind.name] = std::make_unique<Template>(kind.name, [=](SceneObject& root) {
            SkeletonAnimator& animator = AddSkeleton(root, skeleton, "swim");
            AddBox(root, kind);
            auto& creature = root.AddComponent<SecondaryFishes>();
            creature.secondaryFishType = kind.kind;
            creature.cameraWorldspaceCoordinates = bounds;
            creature.audioPlaySoundGameEvent = playSound;
            creature.audioPlayLoopSoundGameEvent = playLoop;
            creature.diver = diverCut;
            creature.downLong = downLong;
            CopyMovement(kind, creature);
            creature.speedPerLevelMultiplier = kind.speedPerLevelMultiplier;
            creature.timePenalty = kind.timePenalty;
            creature.animation = &animator;
            auto& pose = root.AddComponent<CatchPose>();
            pose.animation = &animator;
            pose.creature = &creature;
        });
    }

    const SeaLifeCatalogue::Swimmer crabKind = data->catalogue.Crab();
    const SkeletonData* crabSkeleton = context.Skeleton(crabKind.skeleton);
    // The backgrounds decide which pools are built. A pool in the data that none of them names
    // gets no recipe, while a name without a pool ends the build.
    for (const std::string& poolName : context.backgrounds->FishPoolNames()) {
        const SeaLifeCatalogue::Pool* pool = data->catalogue.FindPool(poolName);
        if (!pool) {
            error = "pools.json: pools: no pool \"" + poolName + "\" for the backgrounds of backgrounds.json";
            return false;
        }
        // These pointers own nothing: they lead to templates held by `data`, either the shared
        // ones or the pool's own.
        std::vector<const Template*> fishes, secondary;
        // A kind the pool changes becomes a template of the pool's own: the kind's recipe, then
        // the pool's change, before anything wakes.
        auto ownKind = [&data](const Template& kind, std::function<void(SceneObject&)> change) {
            // `kind` is captured by reference, which holds because it lives in the maps of `data`.
            // The returned address also survives later additions, since the vector moves only the
            // unique_ptr and not the template.
            const auto& made = data->poolKinds.emplace_back(std::make_unique<Template>(
                kind.Name(), [&kind, change = std::move(change)](SceneObject& root) {
                    // Must come first: the change looks up a component that this call adds.
                    kind.Build(root);
                    change(root);
                }));
            return made.get();
        };
        const float fishSpeed = pool->fishSpeed;
        for (const std::string& name : pool->fishes) {
            // `at` throws for an unknown name, so each fish of a pool has to be a kind of the
            // catalogue.
            const Template& kind = *data->fishes.at(name);
            // A factor of exactly 1 would change nothing, so the pool uses the shared template.
            if (fishSpeed == 1.0f) {
                fishes.push_back(&kind);
                continue;
            }
            fishes.push_back(ownKind(kind, [fishSpeed](SceneObject& root) {
                // Both ends of each range are scaled alike: with a factor of 1.5, speeds from 0.4
                // to 0.8 become 0.6 to 1.2. Timers and borders stay as the kind has them.
                Fish& fish = *root.GetComponent<Fish>();
                fish.horMinSpeed *= fishSpeed;
                fish.horMaxSpeed *= fishSpeed;
                fish.vertMinSpeed *= fishSpeed;
                fish.vertMaxSpeed *= fishSpeed;
            }));
        }
        std::map<std::string, const Template*, std::less<>> laidCreatures;
        // If two lanes name the same creature, the later one counts. A lane for a creature missing
        // from the pool's secondary list has no effect.
        for (const SeaLifeCatalogue::Lane& lane : pool->lanes)
            laidCreatures[lane.creature] =
                ownKind(*data->creatures.at(lane.creature), [lane](SceneObject& root) {
                    // Only the vertical borders are replaced; the horizontal ones and the speeds
                    // remain the kind's.
                    SecondaryFishes& creature = *root.GetComponent<SecondaryFishes>();
                    creature.minVertBorder = lane.minVertBorder;
                    creature.maxVertBorder = lane.maxVertBorder;
                });
        for (const std::string& name : pool->secondary) {
            const auto laid = laidCreatures.find(name);
            // The version with its own lane goes first, the shared template is the fallback.
            secondary.push_back(laid != laidCreatures.end() ? laid->second : data->creatures.at(name).get());
        }
        struct PlacedDeco {
            std::string name;
            const SkeletonData* skeleton;
            float radius, x, y;
        };
        // Names are resolved to skeleton and radius now, so the recipe has only to place the
        // objects.
        std::vector<PlacedDeco> decorations;
        for (const auto& placed : pool->decorations) {
            const auto* deco = data->catalogue.FindDecoration(placed.name);
            decorations.push_back(
                {placed.name, context.Skeleton(deco->skeleton), deco->radius, placed.x, placed.y});
        }
        const int quantity = pool->quantity;
        const float respawnPeriod = pool->respawnPeriod;
        const bool withCrab = pool->crab;
        // The camera bounds are captured as a pointer and read when the recipe runs, so positions
        // follow the bounds of that moment.
        context.backgrounds->SetFishPoolRecipe(poolName, [=, &engine](SceneObject& root) {
            (void)data; // keeps the fish and creature templates alive as long as the pool
            auto& creatures = engine.CreateObject("SpawnSecondary", &root).AddComponent<SpawnSecondary>();
            creatures.cameraWorldspaceCoordinates = bounds;
            creatures.Secondary = secondary;
            auto& spawner = engine.CreateObject("SpawnFishes", &root).AddComponent<SpawnFishes>();
            spawner.cameraWorldspaceCoordinates = bounds;
            spawner.Fishes = fishes;
            spawner.quantity = quantity;
            spawner.respawnPeriod = respawnPeriod;
            if (withCrab) {
                // The height is the lower border as a share of the camera's top edge: a top of 5
                // and a border of -0.8 give -4. Without bounds it is 0.
                SceneObject& crabObject = engine.CreateObject("Crab", &root);
                // On the floor from the start, where it walks, not in the middle of the sea.
                crabObject.SetPosition(
                    {0.0f, (bounds ? bounds->RightTop().y : 0.0f) * crabKind.minVertBorder, 0.0f});
                SkeletonAnimator& animator = AddSkeleton(crabObject, crabSkeleton, "walk");
                AddBox(crabObject, crabKind);
                auto& crab = crabObject.AddComponent<SandFishes>();
                crab.cameraWorldspaceCoordinates = bounds;
                crab.audioPlaySoundGameEvent = playSound;
                crab.crabGame = crabCut;
                CopyMovement(crabKind, crab);
                crab.speedPerLevelMultiplier = crabKind.speedPerLevelMultiplier;
                crab.animation = &animator;
            }
            // Decoration positions are shares of this half size: x 0.5 with a half width of 8
            // lands at 4. Without bounds everything falls on the origin.
            const Vec3 half = bounds ? bounds->RightTop() : Vec3{};
            for (const PlacedDeco& placed : decorations) {
                SceneObject& decoObject = engine.CreateObject(placed.name, &root);
                decoObject.SetPosition({placed.x * half.x, placed.y * half.y, 0.0f});
                SkeletonAnimator& animator = AddSkeleton(decoObject, placed.skeleton, "idle");
                auto& decoCollider = decoObject.AddComponent<CircleCollider>();
                decoCollider.radius = placed.radius;
                ContactCategories::MakeTapOnly(decoCollider);
                auto& deco = decoObject.AddComponent<GameInteractableObject>();
                deco.audioPlaySoundGame = playSound;
                deco.starAndShell = tapChime;
                deco.animation = &animator;
            }
        });
    }
    // Reached only when every named pool has its recipe. The counts are those of the catalogue, so
    // pools no background uses are included.
    Log::Info("SeaLifeCatalogue: {} fish kinds, {} creature kinds, {} pools", data->catalogue.Fishes().size(),
              data->catalogue.Creatures().size(), data->catalogue.Pools().size());
    return true;
}

} // namespace reelbay
