#include "app/AutoplayBot.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/Engine.h"
#include "game/angler/AnglerState.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/sealife/Fish.h"
#include "game/sealife/SecondaryFishes.h"
#include "game/session/GameState.h"
#include "game/shared/SessionState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace reelbay {

namespace {
// From the tap to the hook leaving the rod tip: the bear's throw animation and a frame each side.
constexpr float kThrowDelaySeconds = 0.55f;
// Creatures closer than this to the line of the throw get in the way.
constexpr float kCreatureClearance = 0.45f;
// The design screen's height in pixels: aim errors are given in its pixels.
constexpr float kDesignHeightPixels = 1280.0f;
// The water a tap throws into, as fractions of H (the rod's own borders, a hair inside).
constexpr float kWaterTop = 0.37f, kWaterBottom = -0.87f;

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.Dot(ab);
    float t = len2 > 0 ? std::clamp((p - a).Dot(ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Length();
}
} // namespace

BotSkillSettings SettingsOf(BotSkill skill) {
    switch (skill) {
    case BotSkill::Random:
        return {0.0f, 0.0f, false, 3.0f};
    case BotSkill::Novice:
        return {0.6f, 80.0f, false};
    case BotSkill::Casual:
        return {0.3f, 40.0f, false};
    case BotSkill::Expert:
        break;
    }
    return {};
}

std::string_view NameOf(BotSkill skill) {
    switch (skill) {
    case BotSkill::Random:
        return "random";
    case BotSkill::Novice:
        return "novice";
    case BotSkill::Casual:
        return "casual";
    case BotSkill::Expert:
        break;
    }
    return "expert";
}

std::optional<BotSkill> BotSkillNamed(std::string_view name) {
    for (BotSkill skill : {BotSkill::Random, BotSkill::Novice, BotSkill::Casual, BotSkill::Expert})
        if (NameOf(skill) == name)
            return skill;
    return std::nullopt;
}

// The bot's stream is seeded apart from the game's so that the same seed does not make the
// same numbers in both.
AutoplayBot::AutoplayBot(Engine& target, const FRod& fishingRod, BotSkill skill, uint64_t seed)
    : engine(target), rod(fishingRod), settings(SettingsOf(skill)),
      aimRandom(seed * 0x9E3779B97F4A7C15ull + 0xB07) {}

bool AutoplayBot::CanThrow() const {
    SessionState& session = SessionOf(engine);
    const AnglerState& angler = AnglerOf(engine);
    return session.uiState == UIStates::Game && !session.isPaused &&
           angler.bearState == bearStates::Waiting && angler.rodState == FRodStates::Waiting &&
           angler.BearRests();
}

bool AutoplayBot::ChooseTarget(Vec2& target) {
    const AnglerState& angler = AnglerOf(engine);
    const Camera& camera = engine.GetCamera();
    const float w = camera.HalfWidth(), h = camera.HalfHeight();
    const float dt = static_cast<float>(Time::kDefaultFrameTime);
    const float hookSpeed = rod.fishingSpeed * FRod::kSpeedFactor / FRod::kRopeUnitsPerWorldUnit;
    // The boat drifts on while the bear throws and while the hook sinks, carrying the line.
    const Vec2 boat = angler.bearPosition.xy();
    const Vec2 boatVelocity = haveBoat && settings.allowsForDrift ? (boat - lastBoat) / dt : Vec2{};
    lastBoat = boat;
    haveBoat = true;
    const Vec2 anchor = angler.anchorPosition + boatVelocity * kThrowDelaySeconds;

    RefreshSwimmers();
    auto live = [](const SceneObject& o) { return !o.IsDestroyed() && o.ActiveInHierarchy(); };
    std::vector<Vec2> creatures;
    for (const Swimmer& swimmer : swimmers)
        if (swimmer.creature && live(*swimmer.object))
            creatures.push_back(swimmer.object->Position().xy());

    std::unordered_map<const SceneObject*, Vec2> seen;
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (const Swimmer& swimmer : swimmers) {
        const SceneObject* object = swimmer.object.Get();
        const Fish* fish = swimmer.fish.Get();
        if (!fish || !live(*object) || !fish->IsActiveAndEnabled() || fish->isCatched)
            continue;
        Vec2 position = object->Position().xy();
        seen[object] = position;
        auto last = lastSeen.find(object);
        if (last == lastSeen.end())
            continue; // no velocity yet
        Vec2 velocity = (position - last->second) / dt;
        // Where the fish will be when the hook, thrown now, reaches it: the hook sinks for
        // `sink` seconds along the line to the tap, and the drifting boat moves it on by
        // boatVelocity * sink, so the tap leads the meeting point by that much.
        float sink = 1.0f;
        Vec2 meet = position, tap = position;
        for (int i = 0; i < 6; ++i) {
            meet = position + velocity * (kThrowDelaySeconds + sink);
            tap = meet - boatVelocity * sink;
            sink = (tap - anchor).Length() / hookSpeed;
        }
        const float t = kThrowDelaySeconds + sink;
        if (meet.y <= -0.86f * h || meet.y >= 0.36f * h || std::fabs(meet.x) >= 0.95f * w)
            continue;
        if (tap.y <= -0.86f * h || tap.y >= 0.36f * h || std::fabs(tap.x) >= w)
            continue;
        float score = t;
        for (Vec2 c : creatures)
            if (DistanceToSegment(c, anchor, meet) < kCreatureClearance)
                score += 2.0f;
        if (score < best) {
            best = score;
            target = tap;
            found = true;
        }
    }
    lastSeen = std::move(seen);
    return found;
}

void AutoplayBot::RefreshSwimmers() {
    const auto& objects = engine.Objects();
    size_t firstNew = objects.size();
    while (firstNew > 0 && objects[firstNew - 1]->CreationIndex() > newestLookedAt)
        --firstNew;
    if (firstNew != objectsLookedAt) { // some went
        swimmers.clear();
        firstNew = 0;
    }
    for (size_t i = firstNew; i < objects.size(); ++i) {
        SceneObject& object = *objects[i];
        const Fish* fish = object.GetComponent<Fish>();
        const bool creature = object.GetComponent<SecondaryFishes>() != nullptr;
        if (fish || creature)
            swimmers.push_back({object, fish, creature});
    }
    objectsLookedAt = objects.size();
    newestLookedAt = objects.empty() ? 0 : objects.back()->CreationIndex();
}

// Two independent normal draws (Box-Muller), scaled from design pixels to world units.
Vec2 AutoplayBot::AimError() {
    if (settings.aimErrorPixels <= 0)
        return {};
    const float sigma =
        settings.aimErrorPixels * 2.0f * engine.GetCamera().HalfHeight() / kDesignHeightPixels;
    const float radius = std::sqrt(-2.0f * std::log(std::max(aimRandom.Value(), 1e-7f)));
    const float angle = 2.0f * std::numbers::pi_v<float> * aimRandom.Value();
    return Vec2{std::cos(angle), std::sin(angle)} * (radius * sigma);
}

Vec2 AutoplayBot::RandomWaterPoint() {
    const Camera& camera = engine.GetCamera();
    const float w = camera.HalfWidth(), h = camera.HalfHeight();
    const float x = -w + 2.0f * w * aimRandom.Value();
    const float y = kWaterBottom * h + (kWaterTop - kWaterBottom) * h * aimRandom.Value();
    return {x, y};
}

void AutoplayBot::BeforeFrame() {
    Input& input = engine.GetInput();
    if (pressing) {
        input.QueuePointerUp(pressedAt);
        pressing = false;
        ++framesSinceRandomTap;
        return;
    }
    if (settings.randomTapSeconds > 0) {
        // Taps on its beat whatever the rod is doing, as a finger that never looks would; the
        // clock counts from the level's start, so the first tap comes 3 s into the level.
        if (SessionOf(engine).uiState != UIStates::Game) {
            framesSinceRandomTap = 0;
            return;
        }
        const int period = static_cast<int>(std::lround(settings.randomTapSeconds / Time::kDefaultFrameTime));
        if (++framesSinceRandomTap < period)
            return;
        framesSinceRandomTap = 0;
        pressedAt = engine.GetCamera().WorldToScreen(Vec3(RandomWaterPoint())).xy();
        input.QueuePointerDown(pressedAt);
        pressing = true;
        ++throws;
        return;
    }
    Vec2 target;
    const bool haveTarget = ChooseTarget(target);
    framesThrowPossible = CanThrow() ? framesThrowPossible + 1 : 0;
    const int reactionFrames =
        static_cast<int>(std::lround(settings.reactionSeconds / Time::kDefaultFrameTime));
    if (!haveTarget || framesThrowPossible == 0 || framesThrowPossible - 1 < reactionFrames)
        return;
    if (settings.aimErrorPixels > 0) {
        // A miss still lands in the water: a finger aiming at a fish does not wander onto the
        // buttons above it.
        const Camera& camera = engine.GetCamera();
        const float w = camera.HalfWidth(), h = camera.HalfHeight();
        target = target + AimError();
        target.x = std::clamp(target.x, -0.99f * w, 0.99f * w);
        target.y = std::clamp(target.y, kWaterBottom * h, kWaterTop * h);
    }
    pressedAt = engine.GetCamera().WorldToScreen(Vec3(target)).xy();
    input.QueuePointerDown(pressedAt);
    pressing = true;
    ++throws;
}

} // namespace reelbay
