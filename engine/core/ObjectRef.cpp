#include "engine/core/ObjectRef.h"

#include "engine/base/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <cstdlib>

namespace reelbay {

ObjectRef::ObjectRef(SceneObject* object) {
    if (!object)
        return;
    table = &object->GetEngine().objectHandles;
    handle = object->handle;
}

void ObjectRef::Fail() const {
    REELBAY_ASSERT(false, IsSet() ? "ObjectRef: the object is gone" : "ObjectRef: the link is not set");
    std::abort(); // a release build has logged the line; there is nothing to go on with
}

} // namespace reelbay
