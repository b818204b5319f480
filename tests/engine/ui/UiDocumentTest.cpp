#include "engine/ui/UiDocument.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace reelbay;

namespace {
const char* kLayout = R"({"root": {"name": "root", "style": {"width": "100%", "height": "100%"}, "children": [
    {"type": "button", "name": "Play", "style": {"position": "absolute", "left": 0, "top": 0,
     "width": 100, "height": 100}}]}})";
}

TEST(UiDocument, ClicksArriveBeforeGameUpdatesAndOnlyWhileActive) {
    Engine engine;
    auto& object = engine.CreateObject("ui");
    auto& doc = object.AddComponent<UiDocument>(UiLayout::Parse(kLayout, "test", "."));
    std::vector<std::string> seen;
    doc.Layout().Q("Play")->RegisterClickCallback({&seen, 1}, [&] { seen.push_back("click"); });
    struct Game : Component {
        std::vector<std::string>* seen = nullptr;
        void Update() override {
            if (GetInput().PointerReleasedThisFrame())
                seen->push_back("game saw release");
        }
    };
    engine.CreateObject("game").AddComponent<Game>().seen = &seen;
    auto tap = [&](Vec2 screen) {
        engine.GetInput().QueuePointerDown(screen);
        engine.Step();
        engine.GetInput().QueuePointerUp(screen);
        engine.Step();
    };
    tap({50, 1230}); // top-left corner of the screen, inside the button
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "game saw release"}));
    seen.clear();
    object.SetActive(false);
    tap({50, 1230});
    EXPECT_EQ(seen, (std::vector<std::string>{"game saw release"}));
}
