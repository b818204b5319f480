/*
 * Keeps an object's place in the hierarchy and derives its world transform on demand. Position,
 * rotation and scale are stored relative to the parent, so world getters climb the parent chain
 * and world setters convert back into the parent's space; moving a parent carries its subtree
 * along without touching it. Changes to the active flag, parent or components reach the engine
 * only after the object's own fields are up to date.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

namespace {
// q and -q are the same rotation, so w may be 1 or -1. The comparison is exact: even a tiny tilt
// counts as rotated.
bool IsIdentity(const Quaternion& q) {
    return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && std::fabs(q.w) == 1.0f;
}
Vec3 NormalizeEuler(const Vec3& e) {
    return {NormalizeDegrees(e.x), NormalizeDegrees(e.y), NormalizeDegrees(e.z)};
}
} // namespace

SceneObject::SceneObject(Engine& engine_, std::string name_, uint64_t creationIndex_)
    : engine(engine_), name(std::move(name_)), creationIndex(creationIndex_),
      handle(engine.objectHandles.Add(*this)) {}

// The body runs before the members are freed, so the components' handles can still be read here.
SceneObject::~SceneObject() {
    for (const auto& c : components)
        engine.componentHandles.Remove(c->handle);
    engine.objectHandles.Remove(handle);
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent)
        if (!o->activeSelf)
            return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active)
        return;
    activeSelf = active;
    engine.SyncLifecycle(*this);
}

void SceneObject::Destroy() {
    engine.Destroy(*this);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent || newParent == this)
        return;
    for (SceneObject* p = newParent; p; p = p->parent)
        if (p == this)
            return; // would make a cycle
    // World values depend on the old parent, so they are read before relinking.
    Vec3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    Vec3 euler = EulerAngles();
    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // SetRotation dropped the remembered angles. Under an unrotated parent the world angles
        // are also the local ones, so they can be stored again exactly.
        if (IsIdentity(ParentRotation()))
            SetLocalEulerAngles(euler);
        // A world scale of 6 under a parent scale of 2 becomes 3 locally. Where the parent's scale
        // is 0, the world scale is taken over undivided.
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                      safeDiv(worldScale.z, parentScale.z)};
    }
    // Children go with their parent, also when they join it after it was destroyed.
    if (parent && parent->destroyed)
        engine.Destroy(*this);
    else
        engine.SyncLifecycle(*this);
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* c : children)
        if (c->name == childName)
            return c;
    return nullptr;
}

SceneObject* SceneObject::FindInTree(std::string_view objectName) {
    if (name == objectName)
        return this;
    for (SceneObject* c : children)
        if (SceneObject* found = c->FindInTree(objectName))
            return found;
    return nullptr;
}

// Climbs from this object to the root, applying scale, then rotation, then translation at each
// level.
Vec3 SceneObject::TransformPoint(const Vec3& local) const {
    Vec3 p = local;
    for (const SceneObject* o = this; o; o = o->parent)
        p = o->localPosition + o->localRotation.Rotate(o->localScale.Scaled(p));
    return p;
}

Vec3 SceneObject::TransformVector(const Vec3& local) const {
    Vec3 v = local;
    for (const SceneObject* o = this; o; o = o->parent)
        v = o->localRotation.Rotate(o->localScale.Scaled(v));
    return v;
}

// The recursion undoes the root first, then each level down to this one, taking off translation,
// rotation and scale in that order. An axis scaled to 0 cannot be undone and gives 0.
Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
    Vec3 r = localRotation.Inverse().Rotate(p - localPosition);
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(r.x, localScale.x), safeDiv(r.y, localScale.y), safeDiv(r.z, localScale.z)};
}

// localPosition is already in the parent's space, so this object's own rotation and scale play no
// part.
Vec3 SceneObject::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void SceneObject::SetPosition(const Vec3& world) {
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion SceneObject::ParentRotation() const {
    return parent ? parent->Rotation() : Quaternion::Identity();
}

Quaternion SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetLocalRotation(const Quaternion& q) {
    localRotation = q.Normalized();
    localEulerKnown = false;
}

// Solves parent * local = world for the local rotation.
void SceneObject::SetRotation(const Quaternion& world) {
    SetLocalRotation(parent ? parent->Rotation().Inverse() * world : world);
}

Vec3 SceneObject::LocalEulerAngles() const {
    return localEulerKnown ? localEuler : localRotation.EulerAngles();
}

// The angles are kept beside the quaternion because converting back can yield a different but
// equivalent triple. Setting -90 reads back as 270.
void SceneObject::SetLocalEulerAngles(const Vec3& degrees) {
    localRotation = Quaternion::Euler(degrees);
    localEuler = NormalizeEuler(degrees);
    localEulerKnown = true;
}

Vec3 SceneObject::EulerAngles() const {
    // Under an unrotated chain the world angles are the local ones, exactly as set.
    if (IsIdentity(ParentRotation()))
        return LocalEulerAngles();
    return Rotation().EulerAngles();
}

void SceneObject::SetEulerAngles(const Vec3& degrees) {
    if (IsIdentity(ParentRotation())) {
        SetLocalEulerAngles(degrees);
        return;
    }
    SetRotation(Quaternion::Euler(degrees));
}

Vec3 SceneObject::LossyScale() const {
    return parent ? parent->LossyScale().Scaled(localScale) : localScale;
}

// Owner, handle and list entry are all set before Register, so the engine gets a fully attached
// component. The reference outlives the move, which transfers only the pointer.
void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    c.handle = engine.componentHandles.Add(c);
    components.push_back(std::move(component));
    engine.Register(c);
}

} // namespace reelbay
