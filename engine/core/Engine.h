#pragma once

#include "engine/audio/Mixer.h"
#include "engine/base/Random.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Camera.h"
#include "engine/core/ComponentList.h"
#include "engine/core/DataAsset.h"
#include "engine/core/DrawList.h"
#include "engine/core/EngineContext.h"
#include "engine/core/HandleTable.h"
#include "engine/core/Input.h"
#include "engine/core/Physics.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

class Collider;

// Owns one scene and steps it one frame at a time (see Component.h for the frame order).
// The platform (or a test) queues input on GetInput(), calls Step() once per frame and then
// draws BuildDrawList().
class Engine {
public:
    explicit Engine(uint64_t seed = 0x5EEDu);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Scene objects. A new object is active; under `parent` when given.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const Template& recipe, const Vec3& position, const Quaternion& rotation,
                             SceneObject* parent = nullptr);
    // Deferred to the end of the frame; children go too, also those that join it later in
    // the frame. The whole tree is marked destroyed before its OnDisable hooks run. Until the
    // frame ends the object can still be found by name, but its components get no more
    // updates and its sequences are stopped. See Component.h for what hooks may do.
    void Destroy(SceneObject& object);
    // First object with that name in creation order, active or not, destroyed ones included
    // until their frame ends.
    SceneObject* Find(std::string_view name) const;
    size_t ObjectCount() const { return objects.size(); }
    // Every object in creation order (tools and tests look the scene over through this).
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }

    // One frame of `realSeconds` (phases 1 to 7).
    void Step(double realSeconds = Time::kDefaultFrameTime);
    // Phase 8: what the frame draws, sorted back to front, moved by the camera's draw offset.
    void BuildDrawList(DrawList& out) const;

    // Sorting layers, back to front. Unknown names draw in the first layer.
    void SetSortingLayers(std::vector<std::string> names) { sortingLayers = std::move(names); }
    int SortingLayerIndex(std::string_view name) const;

    // Application life. SetApplicationPaused: components get OnApplicationPause, then the
    // list runs (the store flushes there when the app goes to the background).
    void SetApplicationPaused(bool paused);
    // Asks the game to end (a quit button, a closed window, a signal): the first call gives
    // live components OnApplicationQuit; later calls do nothing. The frontend stops stepping
    // once QuitRequested() and then calls Shutdown().
    void Quit();
    bool QuitRequested() const { return quitRequested; }
    // The end of the game, between frames: Quit() if nobody asked yet, then every object is
    // destroyed as at the end of a frame (OnDisable, then OnDestroy: components write back
    // what they keep), and last `applicationQuitting` runs (the store flushes there, once).
    // Later calls do nothing; the engine is left without objects.
    void Shutdown();
    bool IsShutDown() const { return shutDown; }
    CallbackList<bool> applicationPaused;
    CallbackList<> applicationQuitting;

    Time& GetTime() { return time; }
    Input& GetInput() { return input; }
    Camera& GetCamera() { return camera; }
    const Camera& GetCamera() const { return camera; }
    Random& GetRandom() { return random; }
    // The seed the random source started from: with it, the same input plays the same game.
    uint64_t Seed() const { return seed; }
    Physics& GetPhysics() { return physics; }
    SequenceScheduler& Sequences() { return sequences; }
    // The engine's assets outlive its objects: on destruction the sequences stop, then the
    // objects go with their components, then the assets, so a component may point into an
    // asset (designer data, skeletons) for as long as it exists.
    DataAssetRegistry& Assets() { return assets; }
    // The game's shared values, one of each type per engine (see EngineContext.h):
    // `engine.Context().Emplace<T>(...)`, then `Get<T>()` or `Find<T>()`.
    EngineContext& Context() { return context; }
    const EngineContext& Context() const { return context; }

    // The player's store and the sound output. An engine starts with an in-memory store and
    // the null mixer, which each Step moves on by the frame's real time; the app hands in the
    // real ones, which must outlive the engine (and moves on a simulated mixer it hands in).
    KeyValueStore& Store() { return *store; }
    void UseStore(KeyValueStore& persistent) { store = &persistent; }
    Mixer& GetMixer() { return *mixer; }
    void UseMixer(Mixer& output) { mixer = &output; }

private:
    friend class SceneObject;
    friend class Component;
    friend class ObjectRef;
    friend class ComponentRefBase;

    // Lifecycle bookkeeping, called by SceneObject.
    void Register(Component& component);
    void SyncLifecycle(SceneObject& root);
    void SyncComponent(Component& component);
    void Deactivate(Component& component);
    // A component takes part in the frame's loops while it is live and started.
    void Track(Component& component);
    void Untrack(Component& component);

    void DeliverPointer();
    void DeliverContacts();
    void RunStarts();
    void RemoveDestroyed();
    void DestroyTree(SceneObject& object);

    // First, so it outlives the objects whose components point into it.
    EngineContext context;
    Time time;
    Input input;
    Camera camera;
    uint64_t seed;
    Random random;
    Physics physics;
    SequenceScheduler sequences{time};
    DataAssetRegistry assets; // before `objects`: destroyed after them
    std::unique_ptr<KeyValueStore> ownStore;
    KeyValueStore* store;
    std::unique_ptr<Mixer> ownMixer;
    Mixer* mixer;

    // Before `objects`: the objects leave their slots as they go.
    HandleTable<SceneObject> objectHandles;
    HandleTable<Component> componentHandles;
    std::vector<std::unique_ptr<SceneObject>> objects; // creation order
    std::vector<Component*> ordered; // by (execution order, creation index); hooks never change it
    std::vector<Component*> added;   // created since the last merge into `ordered`
    std::vector<Component*> toStart; // live, not yet started
    // Live and started, so a frame walks only what takes part in it; the pointer handlers
    // among them on their own.
    ComponentList updating;
    ComponentList pointerHandlers;
    uint64_t nextCreationIndex = 1;
    int constructing = 0; // > 0 while a template builds
    bool anyDestroyed = false;
    bool quitRequested = false;
    bool shutDown = false;
    Collider* pressedCollider = nullptr;
    std::vector<std::string> sortingLayers{"Default"};
};

} // namespace reelbay
