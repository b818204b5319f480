#pragma once

#include "engine/core/ComponentRef.h"
#include "engine/core/HandleTable.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/TimedSequence.h"

#include <cstdint>

namespace reelbay {

class Engine;
class SceneObject;
class Collider;
class Time;
class Input;
class Camera;
class Random;

// A behaviour attached to a SceneObject. The engine calls the hooks below; a component
// overrides the ones it needs.
//
// Frame order, every frame:
//  1. input is sampled
//  2. physics: trigger contacts that began since the last step (OnTriggerEnter on both sides)
//  3. Start of every component that became active and has not started, before its first Update;
//     then the pointer: components that handle it (UI documents, the one drawn on top first) get
//     OnPointer and may claim the gesture, and presses and releases over colliders are resolved
//  4. Update of every active component
//  5. waiting TimedSequences whose wait is over are resumed, in start order
//  6. LateUpdate of every active component
//  7. end-of-frame waits resume; destroyed objects are removed
//  8. the frame is drawn
// Steps 3, 4 and 6 run in ExecutionOrder() (lower first), then in creation order.
//
// Lifecycle: Awake once, when the object is first active in the hierarchy (or at once when the
// component is added to an active object). OnEnable each time the component becomes active
// and enabled; OnDisable each time it stops being so. Deactivating the object stops all the
// component's sequences; disabling only the component does not. OnDestroy when the object or
// the component is destroyed (after OnDisable).
//
// Hooks may do anything: create objects and components, destroy, activate, deactivate, enable
// or disable any of them, this one included. The engine guarantees, whatever a hook does:
//  - what a hook creates takes part from the next frame; from this frame when it is created
//    before or during the Start phase (in a trigger contact or in a Start). An event (a
//    contact, a tap) goes to the components that were on the object when it happened.
//  - every component of a destroyed object gets OnDestroy exactly once, at the end of the
//    frame, also when its object is destroyed by another OnDestroy of that same frame, or the
//    component is added to an object that is already destroyed.
//  - an object created or moved under a destroyed object is destroyed with it.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *owner; }
    Engine& GetEngine() const;
    Time& GetTime() const;
    Input& GetInput() const;
    Camera& GetCamera() const;
    Random& GetRandom() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return live; }

    // Lower runs earlier in Start, Update and LateUpdate. Set it in the constructor.
    int ExecutionOrder() const { return executionOrder; }
    uint64_t CreationIndex() const { return creationIndex; }

    // Starts `sequence` on this component; its first step runs inside this call. It needs the
    // object active in the hierarchy (from Awake on; a disabled component may run them); on
    // an inactive object the call logs and returns 0.
    SequenceId StartSequence(TimedSequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();
    bool IsSequenceRunning(SequenceId id) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // The pointer was pressed and released over this object's collider.
    virtual void OnPointerUpAsButton() {}
    // Right after input is sampled, for components that set handlesPointer: the newest first,
    // so what is drawn on top can claim a press (Input::ClaimPointer) before anything under it.
    virtual void OnPointer() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // For Awake: a designer reference the component cannot work without. When it is not set,
    // debug and test builds stop at once with "<object>: <Component>.<field> is not set", so
    // a wiring mistake is found where it is made; a release build logs that line and switches
    // the component off instead of failing later. True when the reference is set.
    bool Require(const void* reference, const char* field);
    bool Require(const ObjectRef& reference, const char* field) { return Require(reference.Get(), field); }
    bool Require(const ComponentRefBase& reference, const char* field);

    int executionOrder = 0;
    bool handlesPointer = false; // set in the constructor to get OnPointer

private:
    friend class Engine;
    friend class SceneObject;
    friend class ComponentRefBase;

    SceneObject* owner = nullptr;
    HandleTable<Component>::Handle handle;
    uint64_t creationIndex = 0;
    bool enabled = true;
    bool awoken = false;
    bool live = false; // OnEnable delivered and not yet OnDisable
    bool started = false;
    bool destroyed = false;
};

} // namespace reelbay
