#include "engine/core/ComponentRef.h"

#include "engine/base/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <cstdlib>

namespace reelbay {

ComponentRefBase::ComponentRefBase(const Component* component) {
    if (!component || !component->owner)
        return;
    table = &component->GetEngine().componentHandles;
    handle = component->handle;
}

void ComponentRefBase::Fail() const {
    REELBAY_ASSERT(false,
                   IsSet() ? "ComponentRef: the component is gone" : "ComponentRef: the link is not set");
    std::abort(); // a release build has logged the line; there is nothing to go on with
}

} // namespace reelbay
