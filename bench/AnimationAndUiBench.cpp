// The animated and the interface side of a busy frame: 30 skeletons of 20 bones stepping and
// drawing, and a window layout of about 180 elements re-laid out and animated.
#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/SkeletonData.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiLayout.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace reelbay;

namespace {

// A chain of 20 bones, each with a slot and an attachment, swaying in a one-second loop.
std::string ChainSkeleton() {
    nlohmann::json bones = nlohmann::json::array(), slots = nlohmann::json::array();
    nlohmann::json skin = nlohmann::json::object(), timelines = nlohmann::json::object();
    for (int i = 0; i < 20; ++i) {
        std::string name = "b" + std::to_string(i);
        nlohmann::json bone = {{"name", name}, {"y", 0.05}};
        // Bone 0 has no parent and is the root; each later bone names the one pushed just before
        // it, so a parent stands ahead of its child in the array.
        if (i > 0)
            bone["parent"] = "b" + std::to_string(i - 1);
        bones.push_back(bone);
        slots.push_back({{"name", name}, {"bone", name}, {"attachment", "part"}});
        skin[name] = {{"part", {{"image", "part"}, {"width", 0.1}, {"height", 0.1}}}};
        // The rotation returns to 0 at 1 s, so the loop closes without a jump; the x offset ends
        // at 0.02 and starts again from 0.
        timelines[name] = {
            {"rotate",
             {{{"time", 0}, {"value", 0}}, {{"time", 0.5}, {"value", 8}}, {{"time", 1}, {"value", 0}}}},
            {"translate", {{{"time", 0}, {"x", 0}}, {{"time", 1}, {"x", 0.02}}}}};
    }
    nlohmann::json doc = {{"bones", bones},
                          {"slots", slots},
                          {"skins", {{"default", skin}}},
                          {"animations", {{"sway", {{"duration", 1.0}, {"bones", timelines}}}}}};
    return doc.dump();
}

// The 30 animators share one SkeletonData, and loading and setup stay outside the timed loop,
// which covers one engine step and one draw list per iteration.
void BM_ThirtySkeletons(benchmark::State& state) {
    Log::SetConsoleQuiet(true);
    Engine engine;
    // The animators are handed this object's address, so it has to live as long as they do;
    // creating it in the engine's assets ties it to the engine.
    auto& data = engine.Assets().Create<SkeletonData>("chain");
    std::string error;
    if (!data.LoadFromJson(ChainSkeleton(), "chain", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 30; ++i) {
        auto& animator = engine.CreateObject("fish" + std::to_string(i)).AddComponent<SkeletonAnimator>();
        animator.SetSkeletonData(&data);
        // The data and the animation name are both in place before Initialize is called.
        animator.startingAnimation = "sway";
        animator.Initialize(true);
    }
    DrawList list;
    // One untimed step, so that whatever the first step does once is not measured.
    engine.Step();
    for (auto _ : state) {
        engine.Step();
        engine.BuildDrawList(list);
        // Keeps the optimiser from treating the finished list as unused.
        benchmark::DoNotOptimize(list.quads.data());
    }
    // Taken from the last list built; 30 skeletons of 20 slots come to 600 if each slot gives one
    // quad.
    state.counters["quads"] = static_cast<double>(list.quads.size());
}
BENCHMARK(BM_ThirtySkeletons)->Unit(benchmark::kMicrosecond);

// Builds 12 panels of 14 items under one root, 12 + 168 + 1 = 181 elements, then times a class
// toggle and an advance of 1/60 s.
void BM_WindowLayout(benchmark::State& state) {
    Log::SetConsoleQuiet(true);
    nlohmann::json panels = nlohmann::json::array();
    for (int p = 0; p < 12; ++p) {
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < 14; ++i) {
            // A brace list becomes a JSON object only if each element is a pair that starts with a
            // string, so {"item"} stays an array of one class. Odd items are labels, even ones
            // buttons, seven of each per panel.
            nlohmann::json item = {{"type", i % 2 ? "label" : "button"},
                                   {"name", "item" + std::to_string(p) + "_" + std::to_string(i)},
                                   {"classes", {"item"}}};
            if (i % 2)
                item["text"] = "12";
            children.push_back(item);
        }
        panels.push_back(
            {{"name", "panel" + std::to_string(p)}, {"classes", {"panel"}}, {"children", children}});
    }
    nlohmann::json layout = {
        {"root",
         {{"name", "root"}, {"style", {{"width", "100%"}, {"height", "100%"}}}, {"children", panels}}}};
    auto ui = UiLayout::Parse(layout.dump(), "bench", ".");
    // A 0.3 s transition lasts 18 frames of 1/60 s, but the class flips every frame, so a
    // transition is still under way whenever the next change arrives.
    UiStyleSheet sheet = UiStyleSheet::Parse(R"({"rules": [
        {"selector": ".panel", "style": {"flex-direction": "row", "height": 80, "align-items": "center"}},
        {"selector": ".item", "style": {"width": 40, "height": 40, "margin": 4,
                                        "transition-property": "all", "transition-duration": 0.3}},
        {"selector": ".item.on", "style": {"width": 48, "opacity": 0.5}}]})",
                                             "bench.style.json");
    ui->AddStyleSheet(std::move(sheet));
    // Brings the styles and layout up to date before timing, so that the loop measures changes and
    // not the first build.
    ui->Refresh();
    // Fifth child of the fourth panel, an even index and so a button. The loop uses the pointer
    // unchecked, so the name must match the pattern built above.
    UiElement* toggled = ui->Q("item3_4");
    bool on = false;
    for (auto _ : state) {
        // One class change per frame starts a transition and re-lays out its row.
        on = !on;
        toggled->EnableInClassList("on", on);
        ui->Advance(1.0f / 60.0f);
    }
}
BENCHMARK(BM_WindowLayout)->Unit(benchmark::kMicrosecond);

} // namespace
