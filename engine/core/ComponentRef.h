#pragma once

#include "engine/core/HandleTable.h"

#include <cstddef>

namespace reelbay {

class Component;

// What every ComponentRef shares, whatever the component's type.
class ComponentRefBase {
public:
    // Made for a component, gone or not.
    bool IsSet() const { return table != nullptr; }
    bool operator==(const ComponentRefBase& other) const {
        return table == other.table && handle.slot == other.handle.slot &&
               handle.generation == other.handle.generation;
    }

protected:
    friend class Component; // Require asks whether the link is set
    ComponentRefBase() = default;
    explicit ComponentRefBase(const Component* component);
    Component* Resolve() const { return table ? table->Resolve(handle) : nullptr; }
    // -> or * on an empty or gone handle: a programmer error, reported; never returns.
    [[noreturn]] void Fail() const;

private:
    const HandleTable<Component>* table = nullptr;
    HandleTable<Component>::Handle handle;
};

// A checked link to a component of type T: empty, or the component it was made for until its
// object is removed at the end of the frame it was destroyed in; from then on it reads as gone,
// also when a new component reuses the slot. Get() asks without failing; -> and * on an empty
// or gone handle are a programmer error and never touch a removed component: REELBAY_ASSERT
// reports it, and even a release build stops there, as there is no component to go on with.
template <class T>
class ComponentRef : public ComponentRefBase {
public:
    ComponentRef() = default;
    ComponentRef(std::nullptr_t) {}
    // Implicit, so a designer link is set from the component as it always was.
    ComponentRef(T* component) : ComponentRefBase(component) {}
    ComponentRef(T& component) : ComponentRefBase(&component) {}

    // The component, or null when the handle is empty or the component gone.
    T* Get() const { return static_cast<T*>(Resolve()); }
    explicit operator bool() const { return Resolve() != nullptr; }
    // Against a plain pointer: what the handle resolves to now (a gone one equals null).
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(const ComponentRef& other) const { return ComponentRefBase::operator==(other); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* component = Get();
        if (!component) [[unlikely]]
            Fail();
        return *component;
    }
};

} // namespace reelbay
