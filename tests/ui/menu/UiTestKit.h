#pragma once

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiLayout.h"
#include "game/GameStates.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace reelbay::testing {

// An engine with one UI document made from a layout text, and the player's pointer: a tap
// is a press and a release on the element's box, one frame apart, as a finger does it.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleQuiet(true);
        EmplaceGameStates(engine);
    }

    UiDocument& MakeDocument(const std::string& rootJson) {
        const std::string text = R"({ "root": )" + rootJson + "}";
        auto layout = UiLayout::Parse(text, "test.layout.json", ".");
        document = &engine.CreateObject("UIDocument").AddComponent<UiDocument>(std::move(layout));
        return *document;
    }
    UiElement& Element(const std::string& name) {
        UiElement* element = document->Layout().Q(name);
        EXPECT_NE(element, nullptr) << name;
        return *element;
    }
    UiLabel& Label(const std::string& name) {
        UiLabel* label = document->Layout().Q<UiLabel>(name);
        EXPECT_NE(label, nullptr) << name;
        return *label;
    }

    void Tap(const std::string& name) {
        const Vec2 centre = Element(name).VisualRect().Center();
        const Vec2 screen{centre.x, UiLayout::kDesignSize.y - centre.y};
        engine.GetInput().QueuePointerDown(screen);
        engine.Step();
        engine.GetInput().QueuePointerUp(screen);
        engine.Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Engine engine;
    UiDocument* document = nullptr;
};

} // namespace reelbay::testing
