#include "engine/core/Engine.h"

#include "engine/audio/NullMixer.h"
#include "engine/core/Collider.h"
#include "engine/core/Renderer.h"

#include <algorithm>

namespace reelbay {

namespace {
constexpr auto UpdateOrder = ComponentList::InUpdateOrder;

// `fn` may run hooks that add, move or destroy children, so each level walks a copy of its
// child list and skips a child that has moved elsewhere meanwhile. Children added during the
// walk look after themselves: they sync as they get components, and one made or moved under
// a destroyed object is destroyed at once.
template <typename Fn>
void ForEachInTree(SceneObject& root, Fn&& fn) {
    fn(root);
    const std::vector<SceneObject*> children = root.Children();
    for (SceneObject* child : children)
        if (child->Parent() == &root)
            ForEachInTree(*child, fn);
}
} // namespace

Engine::Engine(uint64_t randomSeed)
    : seed(randomSeed), random(randomSeed), ownStore(std::make_unique<KeyValueStore>()),
      store(ownStore.get()), ownMixer(std::make_unique<NullMixer>()), mixer(ownMixer.get()) {}

Engine::~Engine() {
    // Frames first: a sequence's locals may point into components.
    for (auto& o : objects)
        for (auto& c : o->components)
            sequences.StopAll(*c);
    for (auto& o : objects)
        for (auto& c : o->components)
            if (c->live && dynamic_cast<Collider*>(c.get()))
                physics.Remove(static_cast<Collider&>(*c));
}

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
    objects.push_back(std::make_unique<SceneObject>(*this, std::move(name), nextCreationIndex++));
    SceneObject& o = *objects.back();
    if (parent) {
        o.parent = parent;
        parent->children.push_back(&o);
        o.destroyed = parent->destroyed; // it has no components yet: nothing to tell
        anyDestroyed |= o.destroyed;
    }
    return o;
}

SceneObject& Engine::Instantiate(const Template& recipe, const Vec3& position, const Quaternion& rotation,
                                 SceneObject* parent) {
    ++constructing;
    SceneObject& root = CreateObject(recipe.Name(), parent);
    root.SetPosition(position);
    root.SetRotation(rotation);
    if (rotation == Quaternion::Identity())
        root.SetLocalEulerAngles({});
    recipe.Build(root);
    --constructing;
    SyncLifecycle(root);
    return root;
}

void Engine::Register(Component& component) {
    component.creationIndex = nextCreationIndex++;
    added.push_back(&component);
    SyncComponent(component);
}

void Engine::SyncLifecycle(SceneObject& root) {
    ForEachInTree(root, [this](SceneObject& o) {
        // By index: a hook may add components to this object.
        for (size_t i = 0; i < o.components.size(); ++i)
            SyncComponent(*o.components[i]);
    });
}

void Engine::SyncComponent(Component& c) {
    if (constructing > 0 || c.destroyed)
        return;
    SceneObject& o = *c.owner;
    if (!c.awoken && o.ActiveInHierarchy() && !o.destroyed) {
        c.awoken = true;
        c.Awake();
    }
    // Awake may have destroyed or deactivated the object: look again.
    bool shouldBeLive = o.ActiveInHierarchy() && !o.destroyed && c.enabled && !c.destroyed;
    if (shouldBeLive && !c.live) {
        c.live = true;
        if (c.started)
            Track(c);
        c.OnEnable();
        if (!c.started)
            toStart.push_back(&c);
    } else if (!shouldBeLive && c.live) {
        c.live = false;
        Untrack(c);
        c.OnDisable();
        if (!o.ActiveInHierarchy() || o.destroyed)
            sequences.StopAll(c);
    }
}

void Engine::Track(Component& c) {
    updating.Insert(c);
    if (c.handlesPointer)
        pointerHandlers.Insert(c);
}

void Engine::Untrack(Component& c) {
    updating.Erase(c);
    if (c.handlesPointer)
        pointerHandlers.Erase(c);
}

void Engine::Destroy(SceneObject& object) {
    if (object.destroyed)
        return;
    // Mark the whole tree first, so the OnDisable hooks below see every part of it as going.
    ForEachInTree(object, [](SceneObject& o) { o.destroyed = true; });
    anyDestroyed = true;
    ForEachInTree(object, [this](SceneObject& o) {
        // By index: OnDisable may add components to this object.
        for (size_t i = 0; i < o.components.size(); ++i) {
            Component& c = *o.components[i];
            SyncComponent(c); // OnDisable
            sequences.StopAll(c);
        }
    });
}

SceneObject* Engine::Find(std::string_view name) const {
    for (const auto& o : objects)
        if (o->name == name)
            return o.get();
    return nullptr;
}

int Engine::SortingLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < sortingLayers.size(); ++i)
        if (sortingLayers[i] == name)
            return static_cast<int>(i);
    return 0;
}

void Engine::Step(double realSeconds) {
    time.BeginFrame(realSeconds);
    input.Sample();
    DeliverContacts();
    RunStarts();
    // The pointer: what is drawn on top (the newest handler) may claim it first, then the
    // presses and releases over colliders.
    pointerHandlers.ForEachReversed([](Component& c) { c.OnPointer(); });
    DeliverPointer();
    updating.ForEach([](Component& c) { c.Update(); });
    sequences.ResumeWaiting();
    updating.ForEach([](Component& c) { c.LateUpdate(); });
    sequences.ResumeEndOfFrame();
    if (anyDestroyed)
        RemoveDestroyed();
    // The engine's own null mixer runs on the frames' real time, so its one-shots end as they
    // would on a sound card (a mixer handed in is moved on by whoever owns it).
    if (mixer == ownMixer.get())
        mixer->Advance(time.UnscaledDeltaTime());
}

void Engine::DeliverPointer() {
    if (!input.PointerPressedThisFrame() && !input.PointerReleasedThisFrame())
        return;
    Vec2 world = camera.ScreenToWorld(Vec3(input.PointerPosition())).xy();
    if (input.PointerPressedThisFrame())
        pressedCollider = physics.ColliderAt(world);
    if (input.PointerReleasedThisFrame()) {
        Collider* pressed = std::exchange(pressedCollider, nullptr);
        if (pressed && physics.ColliderAt(world) == pressed) {
            // Components added by these hooks were not there for the press.
            SceneObject& o = pressed->Object();
            for (size_t i = 0, n = o.components.size(); i < n; ++i)
                if (o.components[i]->live)
                    o.components[i]->OnPointerUpAsButton();
        }
    }
}

void Engine::DeliverContacts() {
    for (auto [a, b] : physics.Step()) {
        // Either side may switch colliders off or deactivate objects in its handler.
        auto notify = [](Collider& self, Collider& other) {
            if (!self.live || !other.live)
                return;
            SceneObject& o = self.Object();
            for (size_t i = 0, n = o.components.size(); i < n; ++i)
                if (o.components[i]->live)
                    o.components[i]->OnTriggerEnter(other);
        };
        notify(*a, *b);
        notify(*b, *a);
    }
}

void Engine::RunStarts() {
    if (!added.empty()) {
        for (Component* c : added)
            ordered.insert(std::upper_bound(ordered.begin(), ordered.end(), c, UpdateOrder), c);
        added.clear();
    }
    // Starts may create components that become live at once; they start in this frame too.
    while (!toStart.empty()) {
        std::vector<Component*> batch;
        batch.swap(toStart);
        std::stable_sort(batch.begin(), batch.end(), UpdateOrder);
        for (Component* c : batch) {
            if (c->live && !c->started && !c->destroyed) {
                c->started = true;
                Track(*c);
                c->Start();
            }
        }
    }
    for (Component* c : added)
        ordered.insert(std::upper_bound(ordered.begin(), ordered.end(), c, UpdateOrder), c);
    added.clear();
}

void Engine::RemoveDestroyed() {
    // OnDestroy may create, destroy, enable or disable anything. Walk by index (the lists may
    // grow under the walk) and go round again while a pass told anyone, so that an object
    // destroyed from a later object's OnDestroy still gets its own before it is removed.
    for (bool told = true; told;) {
        told = false;
        for (size_t i = 0; i < objects.size(); ++i) {
            SceneObject& o = *objects[i];
            if (!o.destroyed)
                continue;
            for (size_t k = 0; k < o.components.size(); ++k) {
                Component& c = *o.components[k];
                if (c.destroyed)
                    continue;
                c.destroyed = true;
                c.OnDestroy();
                told = true;
            }
        }
    }
    anyDestroyed = false;
    auto isGone = [](const Component* c) { return c->owner->destroyed; };
    ordered.erase(std::remove_if(ordered.begin(), ordered.end(), isGone), ordered.end());
    added.erase(std::remove_if(added.begin(), added.end(), isGone), added.end());
    toStart.erase(std::remove_if(toStart.begin(), toStart.end(), isGone), toStart.end());
    if (pressedCollider && pressedCollider->owner->destroyed)
        pressedCollider = nullptr;
    for (auto& o : objects) {
        if (o->destroyed && o->parent && !o->parent->destroyed) {
            auto& siblings = o->parent->children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o.get()), siblings.end());
        }
    }
    objects.erase(std::remove_if(objects.begin(), objects.end(), [](const auto& o) { return o->destroyed; }),
                  objects.end());
}

void Engine::BuildDrawList(DrawList& out) const {
    out.Clear();
    auto collect = [&](const Component* c) {
        if (!c->live)
            return;
        if (const auto* r = dynamic_cast<const Renderer*>(c))
            r->CollectDraw(out, SortingLayerIndex(r->SortingLayer()));
    };
    // Renderers created this frame draw at once, before their first update.
    for (const Component* c : ordered)
        collect(c);
    for (const Component* c : added)
        collect(c);
    const Vec2 shake = camera.DrawOffset();
    if (shake.x != 0.0f || shake.y != 0.0f)
        for (DrawQuad& quad : out.quads) {
            quad.transform.tx += shake.x;
            quad.transform.ty += shake.y;
        }
    out.Sort();
}

void Engine::SetApplicationPaused(bool paused) {
    for (Component* c : ordered)
        if (c->live)
            c->OnApplicationPause(paused);
    applicationPaused.Invoke(paused);
}

void Engine::Quit() {
    if (quitRequested)
        return;
    quitRequested = true;
    for (Component* c : ordered)
        if (c->live)
            c->OnApplicationQuit();
}

void Engine::Shutdown() {
    if (shutDown)
        return;
    shutDown = true;
    Quit();
    // An OnDestroy may make new objects; they go in the next pass, a few passes at most.
    for (int pass = 0; pass < 4 && !objects.empty(); ++pass) {
        // Destroy takes whole trees, so the roots are enough; a hook may add objects meanwhile.
        std::vector<SceneObject*> roots;
        for (auto& o : objects)
            if (!o->parent)
                roots.push_back(o.get());
        for (SceneObject* root : roots)
            Destroy(*root);
        RemoveDestroyed();
    }
    applicationQuitting.Invoke();
}

} // namespace reelbay
