#include "engine/core/Engine.h"

#include "engine/audio/NullMixer.h"
#include "engine/core/Collider.h"
#include "engine/core/Renderer.h"

#include <algorithm>

namespace reelbay {

namespace {
bool UpdateOrder(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder())
        return a->ExecutionOrder() < b->ExecutionOrder();
    return a->CreationIndex() < b->CreationIndex();
}

template <typename Fn>
void ForEachInTree(SceneObject& root, Fn&& fn) {
    fn(root);
    // Children may be added by hooks; index so a growing list stays valid.
    for (size_t i = 0; i < root.Children().size(); ++i)
        ForEachInTree(*root.Children()[i], fn);
}
} // namespace

Engine::Engine(uint64_t seed)
    : random(seed), ownStore(std::make_unique<KeyValueStore>()), store(ownStore.get()),
      ownMixer(std::make_unique<NullMixer>()), mixer(ownMixer.get()) {}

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
        c.OnEnable();
        if (!c.started)
            toStart.push_back(&c);
    } else if (!shouldBeLive && c.live) {
        c.live = false;
        c.OnDisable();
        if (!o.ActiveInHierarchy() || o.destroyed)
            sequences.StopAll(c);
    }
}

void Engine::Destroy(SceneObject& object) {
    if (object.destroyed)
        return;
    ForEachInTree(object, [this](SceneObject& o) {
        o.destroyed = true;
        for (auto& c : o.components) {
            SyncComponent(*c); // OnDisable and sequences stop
            sequences.StopAll(*c);
        }
    });
    anyDestroyed = true;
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
    for (size_t i = ordered.size(); i-- > 0;) {
        Component* c = ordered[i];
        if (c->handlesPointer && c->live && c->started)
            c->OnPointer();
    }
    DeliverPointer();
    for (size_t i = 0; i < ordered.size(); ++i) {
        Component* c = ordered[i];
        if (c->live && c->started)
            c->Update();
    }
    sequences.ResumeWaiting();
    for (size_t i = 0; i < ordered.size(); ++i) {
        Component* c = ordered[i];
        if (c->live && c->started)
            c->LateUpdate();
    }
    sequences.ResumeEndOfFrame();
    if (anyDestroyed)
        RemoveDestroyed();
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
            SceneObject& o = pressed->Object();
            for (size_t i = 0; i < o.components.size(); ++i)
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
            for (size_t i = 0; i < o.components.size(); ++i)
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
                c->Start();
            }
        }
    }
    for (Component* c : added)
        ordered.insert(std::upper_bound(ordered.begin(), ordered.end(), c, UpdateOrder), c);
    added.clear();
}

void Engine::RemoveDestroyed() {
    anyDestroyed = false;
    for (auto& o : objects) {
        if (!o->destroyed)
            continue;
        for (auto& c : o->components) {
            if (!c->destroyed) {
                c->destroyed = true;
                c->OnDestroy();
            }
        }
    }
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
    out.Sort();
}

void Engine::SetApplicationPaused(bool paused) {
    for (Component* c : ordered)
        if (c->live)
            c->OnApplicationPause(paused);
    applicationPaused.Invoke(paused);
}

void Engine::Quit() {
    quitRequested = true;
    for (Component* c : ordered)
        if (c->live)
            c->OnApplicationQuit();
    applicationQuitting.Invoke();
}

} // namespace reelbay
