/*
 * Turns the engine's calls on a component into lines of text, so a test can check which hooks ran,
 * and in what order, by comparing strings. Recorders that share a journal also show the order
 * between objects. The journal is held by reference and belongs to the test, so it must exist for
 * as long as hooks can still run.
 */
#pragma once

#include "engine/core/Collider.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace reelbay::test {

// A component that writes every hook it receives into a shared journal as "<tag>.<hook>".
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& into, std::string name, int order = 0)
        : journal(into), tag(std::move(name)) {
        // Set during construction, so the order is in place before the engine can call a hook.
        executionOrder = order;
    }

    std::vector<std::string>& journal;
    std::string tag;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Names the other side by its object's name, not by a recorder's tag, as in
    // "hook.Trigger:fish".
    void OnTriggerEnter(Collider& other) override { Note("Trigger:" + other.Object().Name()); }
    void OnPointerUpAsButton() override { Note("PointerUp"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const std::string& hook) { journal.push_back(tag + "." + hook); }
};

} // namespace reelbay::test
