#include "engine/core/Component.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace reelbay {

Engine& Component::GetEngine() const {
    return owner->GetEngine();
}
Time& Component::GetTime() const {
    return GetEngine().GetTime();
}
Input& Component::GetInput() const {
    return GetEngine().GetInput();
}
Camera& Component::GetCamera() const {
    return GetEngine().GetCamera();
}
Random& Component::GetRandom() const {
    return GetEngine().GetRandom();
}

void Component::SetEnabled(bool value) {
    if (enabled == value)
        return;
    enabled = value;
    if (owner)
        GetEngine().SyncComponent(*this);
}

SequenceId Component::StartSequence(TimedSequence sequence) {
    // As soon as the object is active, from Awake on; a disabled component may run them too.
    if (!owner || destroyed || owner->IsDestroyed() || !owner->ActiveInHierarchy()) {
        Log::Warn("Component: cannot start a sequence on '{}': the object is inactive",
                  owner ? owner->Name() : std::string("?"));
        return 0;
    }
    return GetEngine().Sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) {
    if (owner)
        GetEngine().Sequences().Stop(id);
}

void Component::StopAllSequences() {
    if (owner)
        GetEngine().Sequences().StopAll(*this);
}

bool Component::IsSequenceRunning(SequenceId id) const {
    return id != 0 && owner && GetEngine().Sequences().IsRunning(id);
}

} // namespace reelbay
