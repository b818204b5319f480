/*
 * Simulates particles in one pool of fixed capacity, fed by single bursts and by emitters that
 * release over time. Spawn rolls a particle's random values once; Step then ages and moves it, and
 * CollectDraw works out size, colour and angle from its age. Particles and emitters hold plain
 * pointers to definitions, so these must outlive them. Emitters sit in reusable slots addressed by
 * index and generation, and each owner is recorded on both sides so that either can let go of the
 * other.
 */
#include "engine/effects/Particles.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/effects/EffectLibrary.h"
#include "engine/effects/EffectOwner.h"
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace reelbay {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

} // namespace

Particles::Particles(std::uint64_t seed) : random(seed) {
    pool.reserve(kCapacity);
}

Particles::~Particles() {
    // An owner may live longer than this object and must not keep pointing at it.
    for (EffectOwner* owner : owners)
        owner->particles = nullptr;
}

void Particles::UseLibrary(std::shared_ptr<const EffectLibrary> newLibrary) {
    // Particles point into the old library's definitions.
    pool.clear();
    for (Emitter& e : emitters)
        e.used = false;
    // Assigned last, since it may free the old library and its definitions.
    library = std::move(newLibrary);
}

const EffectDefinition* Particles::Lookup(std::string_view name) {
    // With no library set, each name counts as unknown.
    if (const EffectDefinition* def = library ? library->Find(name) : nullptr)
        return def;
    if (std::find(warned.begin(), warned.end(), name) == warned.end()) {
        warned.emplace_back(name);
        Log::Warn("Particles: no effect '{}' in data/effects", name);
    }
    return nullptr;
}

int Particles::Burst(std::string_view effect, Vec2 position, const BurstOptions& options) {
    const EffectDefinition* def = Lookup(effect);
    return def ? Burst(*def, position, options) : 0;
}

// The definition is kept by address, so one passed in directly must outlive its particles.
int Particles::Burst(const EffectDefinition& def, Vec2 position, const BurstOptions& options) {
    // Any negative count means the effect's own burst, while 0 releases nothing. With 4090
    // particles in the pool, a count of 10 releases 6.
    int count = options.count >= 0 ? options.count : def.burst;
    int released = 0;
    for (; released < count && pool.size() < kCapacity; ++released)
        Spawn(def, position, options);
    return released;
}

void Particles::Spawn(const EffectDefinition& def, Vec2 position, const BurstOptions& options) {
    Particle p;
    p.def = &def;
    // Speed and gravity grow by the same factor while lifetime doesn't, so a scale of 2 gives the
    // same flight path at twice the size. options.velocity is added unscaled.
    float s = options.scale;
    p.position = {position.x + random.Range(-0.5f, 0.5f) * def.area.x * s,
                  position.y + random.Range(-0.5f, 0.5f) * def.area.y * s};
    float angle = (random.Range(def.angle.min, def.angle.max) + options.angleOffset) * kDegrees;
    float speed = random.Range(def.speed.min, def.speed.max) * s;
    p.velocity = Vec2{std::cos(angle) * speed, std::sin(angle) * speed} + options.velocity;
    p.age = 0.0f;
    p.life = random.Range(def.lifetime.min, def.lifetime.max);
    p.sizeFactor = random.Range(def.sizeJitter.min, def.sizeJitter.max) * s;
    p.rotation = random.Range(def.rotation.min, def.rotation.max);
    p.spin = random.Range(def.spin.min, def.spin.max);
    p.gravityScale = s;
    // A single colour is taken without using the random generator. The list must not be empty.
    p.color =
        def.colors.size() == 1
            ? def.colors[0]
            : def.colors[static_cast<std::size_t>(random.Range(0, static_cast<int>(def.colors.size())))];
    pool.push_back(p);
}

EmitterHandle Particles::Start(EffectOwner& owner, std::string_view effect, Vec2 position,
                               const BurstOptions& options) {
    const EffectDefinition* def = Lookup(effect);
    if (!def)
        return {};
    // Only an owner's first Start registers it; later ones find the pointer set and add no
    // duplicate.
    if (owner.particles != this) {
        owner.particles = this;
        owners.push_back(&owner);
    }
    // Takes the first free slot, or grows the list. Growing can move the emitters in memory, which
    // is why handles carry an index. The generation isn't reset with the other fields, so a handle
    // ended by Stop doesn't match the slot's next emitter.
    auto slot = std::find_if(emitters.begin(), emitters.end(), [](const Emitter& e) { return !e.used; });
    if (slot == emitters.end())
        slot = emitters.insert(emitters.end(), Emitter{});
    slot->def = def;
    slot->owner = &owner;
    slot->options = options;
    slot->position = position;
    slot->elapsed = 0.0f;
    slot->pending = 0.0f;
    slot->used = true;
    Burst(*def, position, options);
    return {static_cast<std::uint32_t>(slot - emitters.begin()), slot->generation};
}

bool Particles::IsRunning(EmitterHandle handle) const {
    // Generation 0 marks the null handle, and the index is tested before it is used.
    return handle.generation != 0 && handle.index < emitters.size() && emitters[handle.index].used &&
           emitters[handle.index].generation == handle.generation;
}

void Particles::Move(EmitterHandle handle, Vec2 position) {
    if (IsRunning(handle))
        emitters[handle.index].position = position;
}

void Particles::Stop(EmitterHandle handle) {
    if (!IsRunning(handle))
        return;
    Emitter& e = emitters[handle.index];
    e.used = false;
    // Skips 0 when the counter wraps, because 0 would make a null handle.
    if (++e.generation == 0)
        e.generation = 1;
}

void Particles::StopAll(EffectOwner& owner) {
    for (std::uint32_t i = 0; i < emitters.size(); ++i)
        if (emitters[i].used && emitters[i].owner == &owner)
            Stop({i, emitters[i].generation});
    owners.erase(std::remove(owners.begin(), owners.end(), &owner), owners.end());
    // Cleared along with the list entry, so a later Start registers the owner again.
    owner.particles = nullptr;
}

std::size_t Particles::EmitterCount() const {
    return static_cast<std::size_t>(
        std::count_if(emitters.begin(), emitters.end(), [](const Emitter& e) { return e.used; }));
}

void Particles::Step(float gameSeconds, float realSeconds) {
    for (std::uint32_t i = 0; i < emitters.size(); ++i) {
        Emitter& e = emitters[i];
        if (!e.used)
            continue;
        float dt = e.def->clock == EffectClock::Real ? realSeconds : gameSeconds;
        e.elapsed += dt;
        // Fractions carry over between frames. At rate 20 and dt 0.125 each frame adds 2.5: the
        // first releases 2 and keeps 0.5, the second reaches 3 and releases 3.
        e.pending += e.def->rate * dt;
        while (e.pending >= 1.0f && pool.size() < kCapacity) {
            Spawn(*e.def, e.position, e.options);
            e.pending -= 1.0f;
        }
        // Matters only when the pool is full: without the cap the backlog would keep growing and
        // burst out once room appeared.
        e.pending = std::min(e.pending, 1.0f);
        // Tested after the release, so the final frame still emits. A duration of 0 runs until
        // stopped.
        if (e.def->duration > 0.0f && e.elapsed >= e.def->duration)
            Stop({i, e.generation});
    }
    // Compacted in place, keeping the order, so overlapping particles never swap places.
    std::size_t kept = 0;
    // Particles released above are already in the pool and so age and move in this same step.
    for (std::size_t i = 0; i < pool.size(); ++i) {
        Particle p = pool[i];
        const EffectDefinition& def = *p.def;
        float dt = def.clock == EffectClock::Real ? realSeconds : gameSeconds;
        p.age += dt;
        if (p.age >= p.life)
            continue;
        p.velocity += def.gravity * (p.gravityScale * dt);
        // Dividing by 1 + drag * dt slows without ever reversing: drag 20 with dt 0.1 leaves a
        // third of the speed, where multiplying by 1 - drag * dt would flip it.
        if (def.drag > 0.0f)
            p.velocity = p.velocity * (1.0f / (1.0f + def.drag * dt));
        p.position += p.velocity * dt;
        // kept is at most i, so this never overwrites a particle not yet read.
        pool[kept++] = p;
    }
    pool.resize(kept);
}

void Particles::CollectDraw(DrawList& out, const Engine& engine) const {
    // Each definition's layer is looked up once per call. The cache is written even though the
    // method is const, so two threads must not call it on one object together.
    layerCache.clear();
    for (const Particle& p : pool) {
        const EffectDefinition& def = *p.def;
        int layer = 0;
        auto cached = std::find_if(layerCache.begin(), layerCache.end(),
                                   [&](const auto& entry) { return entry.first == &def; });
        if (cached != layerCache.end()) {
            layer = cached->second;
        } else {
            layer = engine.SortingLayerIndex(def.layer);
            layerCache.emplace_back(&def, layer);
        }
        float t = p.age / p.life;
        // Unclamped so that overshoot shows: size [0, 1] with OutBack reaches about 1.09 at t =
        // 0.5.
        float size = LerpUnclamped(def.size.min, def.size.max, ApplyEase(def.sizeEase, t)) * p.sizeFactor;
        // Rises from 0 to alpha.min during fadeIn, then runs to alpha.max over the rest. With
        // alpha [0.8, 0] and fadeIn 0.25, t = 0.125 gives 0.4, t = 0.25 gives 0.8 and t = 0.625
        // gives 0.4 again. A fadeIn of 0 never enters the first branch, so nothing divides by
        // zero.
        float alpha = t < def.fadeIn
                          ? def.alpha.min * t / def.fadeIn
                          : LerpUnclamped(def.alpha.min, def.alpha.max,
                                          def.fadeIn < 1.0f ? (t - def.fadeIn) / (1.0f - def.fadeIn) : 1.0f);
        Rgba color = p.color;
        if (def.hasEndColor)
            color = {LerpUnclamped(color.r, def.endColor.r, t), LerpUnclamped(color.g, def.endColor.g, t),
                     LerpUnclamped(color.b, def.endColor.b, t), LerpUnclamped(color.a, def.endColor.a, t)};
        // Multiplies the colour's own alpha, which the end colour may already have blended.
        color.a *= alpha;
        float angle = (p.rotation + p.spin * p.age) * kDegrees;
        float c = std::cos(angle), s = std::sin(angle);
        DrawQuad quad;
        quad.image = def.image;
        quad.transform = {c, s, -s, c, p.position.x, p.position.y};
        // Size is the height: aspect 2 with size 0.5 draws 1 wide and 0.5 high.
        quad.size = {size * def.aspect, size};
        quad.color = color;
        quad.layer = layer;
        quad.order = def.order;
        // Read before the push, so it equals the quad's index in the list.
        quad.sequence = out.quads.size();
        out.quads.push_back(quad);
    }
}

} // namespace reelbay
