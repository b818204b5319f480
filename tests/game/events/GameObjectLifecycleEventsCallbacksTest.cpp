/*
 * Takes one scene object through its whole life and checks that each moment runs its own callback
 * list, in the right order and the right number of times.
 */
#include "game/events/GameObjectLifecycleEventsCallbacks.h"

#include "engine/core/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reelbay {
namespace {

using ::testing::ElementsAre;

TEST(GameObjectLifecycleEventsCallbacksTest, EachMomentRunsItsList) {
    Engine engine;
    std::vector<std::string> calls;
    SceneObject& object = engine.CreateObject("Hooks");
    // The lists must be filled before the object wakes, or the awake and enable callbacks would be
    // missed.
    object.SetActive(false);
    auto& hooks = object.AddComponent<GameObjectLifecycleEventsCallbacks>();
    // The text is captured by value and the journal by reference, so the returned callback stays
    // valid after this helper returns.
    auto note = [&](const char* what) { return [&calls, what] { calls.emplace_back(what); }; };
    hooks.onAwake.Add(note("awake"));
    hooks.onEnable.Add(note("enable"));
    hooks.onStart.Add(note("start"));
    hooks.onApplicationPause.Add([&](bool paused) { calls.push_back(paused ? "pause" : "resume"); });
    hooks.onApplicationQuit.Add(note("quit"));
    hooks.onDisable.Add(note("disable"));
    hooks.onDestroy.Add(note("destroy"));

    object.SetActive(true);
    // Start is absent here because it waits for the first step.
    EXPECT_THAT(calls, ElementsAre("awake", "enable"));
    engine.Step();
    // A second step shows that start runs once and not every frame.
    engine.Step();
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    engine.Quit();
    object.SetActive(false);
    // Switching on again repeats enable but not awake. Destroying the active object then gives
    // disable before destroy.
    object.SetActive(true);
    engine.Destroy(object);
    engine.Step();

    EXPECT_THAT(calls, ElementsAre("awake", "enable", "start", "pause", "resume", "quit", "disable", "enable",
                                   "disable", "destroy"));
}

} // namespace
} // namespace reelbay
