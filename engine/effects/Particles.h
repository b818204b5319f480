#pragma once

#include "engine/base/Random.h"
#include "engine/core/DrawList.h"
#include "engine/effects/EffectDefinition.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

class EffectLibrary;
class EffectOwner;
class Engine;

// Changes to one release of an effect.
struct BurstOptions {
    int count = -1;           // particles instead of the effect's burst (-1: the effect's)
    float angleOffset = 0.0f; // degrees added to the effect's angle range
    float scale = 1.0f;       // multiplies size, speed, area and gravity
    Vec2 velocity{};          // added to every particle (world units a second)
};

// Names one running emitter; stale handles are ignored, as with TweenHandle.
struct EmitterHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
};

// The particles of one engine (reach them through Effects::Of(engine).particles): one pool of
// kCapacity particles, reserved once, so no frame allocates for them; a release that finds
// the pool full drops the particles it has no room for. Particles move in world units and
// draw as quads of the effect's image into the frame's draw list (sorting layer and order
// from the effect). They draw from their own random generator, seeded at construction, so
// a run is the same every time and effects never move the game's own random sequence.
class Particles {
public:
    static constexpr std::size_t kCapacity = 4096;

    explicit Particles(std::uint64_t seed = 0xEFFEC75u);
    Particles(const Particles&) = delete;
    Particles& operator=(const Particles&) = delete;
    ~Particles();

    void UseLibrary(std::shared_ptr<const EffectLibrary> library);
    const EffectLibrary* Library() const { return library.get(); }

    // Releases the effect's burst at `position` once. An unknown name logs one warning (once
    // per name) and releases nothing. Returns the particles released.
    int Burst(std::string_view effect, Vec2 position, const BurstOptions& options = {});
    int Burst(const EffectDefinition& effect, Vec2 position, const BurstOptions& options = {});

    // A running emitter: its burst now, then `rate` particles a second until stopped, its
    // duration is over or its owner goes. Null handle for an unknown name.
    EmitterHandle Start(EffectOwner& owner, std::string_view effect, Vec2 position,
                        const BurstOptions& options = {});
    void Move(EmitterHandle handle, Vec2 position);
    void Stop(EmitterHandle handle);
    void StopAll(EffectOwner& owner);
    bool IsRunning(EmitterHandle handle) const;

    std::size_t Count() const { return pool.size(); }
    std::size_t EmitterCount() const;

    // One frame: emitters release, particles age, move and die. The effects runner calls it.
    void Step(float gameSeconds, float realSeconds);
    // Appends a quad per particle; layers are resolved through `engine`.
    void CollectDraw(DrawList& out, const Engine& engine) const;

private:
    struct Particle {
        const EffectDefinition* def;
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float sizeFactor;
        float rotation;
        float spin;
        float gravityScale;
        Rgba color;
    };
    struct Emitter {
        const EffectDefinition* def = nullptr;
        const EffectOwner* owner = nullptr;
        BurstOptions options;
        Vec2 position;
        float elapsed = 0.0f;
        float pending = 0.0f; // fraction of a particle carried to the next frame
        std::uint32_t generation = 1;
        bool used = false;
    };
    void Spawn(const EffectDefinition& def, Vec2 position, const BurstOptions& options);
    const EffectDefinition* Lookup(std::string_view name);

    std::shared_ptr<const EffectLibrary> library;
    std::vector<Particle> pool;
    std::vector<Emitter> emitters;
    std::vector<std::string> warned;
    std::vector<EffectOwner*> owners;
    Random random;
    mutable std::vector<std::pair<const EffectDefinition*, int>> layerCache;
};

} // namespace reelbay
