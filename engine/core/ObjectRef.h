#pragma once

#include "engine/core/HandleTable.h"

#include <cstddef>

namespace reelbay {

class SceneObject;

// A checked link to a scene object: empty, or the object it was made for until that object is
// removed at the end of the frame it was destroyed in; from then on it reads as gone, also when
// a new object reuses the slot. Get() asks without failing; -> and * on an empty or gone
// handle are a programmer error and never touch a removed object: REELBAY_ASSERT reports it,
// and even a release build stops there, as there is no object to go on with.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    // Implicit, so a designer link is set from the object as it always was.
    ObjectRef(SceneObject* object);
    ObjectRef(SceneObject& object) : ObjectRef(&object) {}

    // The object, or null when the handle is empty or the object gone.
    SceneObject* Get() const { return table ? table->Resolve(handle) : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // Made for an object, gone or not.
    bool IsSet() const { return table != nullptr; }

    // Against a plain pointer: what the handle resolves to now (a gone one equals null).
    bool operator==(const SceneObject* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    SceneObject* operator->() const { return &**this; }
    SceneObject& operator*() const {
        SceneObject* object = Get();
        if (!object) [[unlikely]]
            Fail();
        return *object;
    }

    // The same object; two gone handles of the same object are equal too.
    bool operator==(const ObjectRef& other) const {
        return table == other.table && handle.slot == other.handle.slot &&
               handle.generation == other.handle.generation;
    }

private:
    // -> or * on an empty or gone handle: a programmer error, reported; never returns.
    [[noreturn]] void Fail() const;

    const HandleTable<SceneObject>* table = nullptr;
    HandleTable<SceneObject>::Handle handle;
};

} // namespace reelbay
