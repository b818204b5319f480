/*
 * Connects a component to its owner's engine: the getters and the sequence calls go through it,
 * and a change of the enabled flag is handed to SyncComponent, which decides whether OnEnable or
 * OnDisable follows. The getters need an owner; Require, SetEnabled and the sequence calls also
 * cope without one.
 */
#include "engine/core/Component.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace reelbay {

namespace {

// "GameState" for reelbay::GameState: the class name as the code spells it.
std::string ClassName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter; when it fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace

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

bool Component::Require(const void* reference, const char* field) {
    if (reference)
        return true;
    // typeid on the polymorphic *this names the derived class, not Component.
    const std::string line = (owner ? owner->Name() : std::string("?")) + ": " + ClassName(typeid(*this)) +
                             "." + field + " is not set";
#ifndef NDEBUG
    std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
#else
    Log::Error("{}", line);
    // Called from Awake, this keeps OnEnable and Start from following, as SyncComponent reads the
    // flag again after Awake.
    SetEnabled(false);
    return false;
#endif
}

bool Component::Require(const ComponentRefBase& reference, const char* field) {
    return Require(static_cast<const void*>(reference.Resolve()), field);
}

void Component::SetEnabled(bool value) {
    if (enabled == value)
        return;
    // Set before the sync, because SyncComponent reads the flag; with no owner only the flag
    // changes.
    enabled = value;
    if (owner)
        GetEngine().SyncComponent(*this);
}

SequenceId Component::StartSequence(TimedSequence sequence) {
    // As soon as the object is active, from Awake on; a disabled component may run them too.
    if (!owner || destroyed || owner->IsDestroyed() || !owner->ActiveInHierarchy()) {
        Log::Warn("Component: cannot start a sequence on '{}': the object is inactive",
                  owner ? owner->Name() : std::string("?"));
        // 0 stands for no sequence: IsSequenceRunning answers false for it.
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
