#pragma once

#include "engine/core/Component.h"
#include "engine/core/HandleTable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

class Engine;

// An object of the 2D scene: name, tag, active flag, a place in the hierarchy, a 3D
// transform (drawn projected onto the xy plane) and its components. Owned by the Engine;
// create it with Engine::CreateObject or Engine::Instantiate.
class SceneObject {
public:
    SceneObject(Engine& engine, std::string name, uint64_t creationIndex);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Engine& GetEngine() const { return engine; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    uint64_t CreationIndex() const { return creationIndex; }

    // Active flags. An object is active in the hierarchy when it and all its ancestors are.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // Destroy() was called; the object goes away at the end of the frame.
    bool IsDestroyed() const { return destroyed; }
    void Destroy();

    // Hierarchy. With worldPositionStays the world transform is kept, otherwise the local one.
    SceneObject* Parent() const { return parent; }
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    const std::vector<SceneObject*>& Children() const { return children; }
    // First direct child with that name.
    SceneObject* FindChild(std::string_view childName) const;
    // First object with that name in this subtree (pre-order, this object included).
    SceneObject* FindInTree(std::string_view objectName);

    // Transform. Euler angles are degrees (z, then x, then y), read back in [0, 360); angles
    // set as Euler angles read back exactly as set (normalised).
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vec3& p) { localPosition = p; }
    Vec3 Position() const;
    void SetPosition(const Vec3& world);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& q);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);
    Vec3 EulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(const Vec3& s) { localScale = s; }
    // Product of the scales up the chain (exact without rotated non-uniform scales).
    Vec3 LossyScale() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    // Rotates and scales a direction, without translation.
    Vec3 TransformVector(const Vec3& local) const;
    Vec3 Right() const { return Rotation().Rotate({1, 0, 0}); }
    Vec3 Up() const { return Rotation().Rotate({0, 1, 0}); }

    // Components. Awake and OnEnable run inside AddComponent when the object is active
    // (and not being instantiated from a template, where they run once it is complete).
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed)
                return t;
        return nullptr;
    }
    // This object first, then its subtree in pre-order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (SceneObject* child : children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Engine;
    friend class ObjectRef;

    void Attach(std::unique_ptr<Component> component);
    Quaternion ParentRotation() const;

    Engine& engine;
    std::string name;
    std::string tag;
    uint64_t creationIndex;
    HandleTable<SceneObject>::Handle handle;
    bool activeSelf = true;
    bool destroyed = false;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quaternion localRotation;
    Vec3 localEuler;
    bool localEulerKnown = true;
    Vec3 localScale{1, 1, 1};
};

} // namespace reelbay
