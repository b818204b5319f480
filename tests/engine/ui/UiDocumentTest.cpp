/*
 * Runs UI documents inside a whole engine and checks who receives a tap. UiFixture puts
 * UiDocuments with one button into the engine and queues pointer input, and engine.Step() carries
 * that input to the documents and the game objects. The button callbacks and the Watch component
 * append to the same seen list, so one comparison shows both who reacted and who stayed silent.
 */
#include "engine/ui/UiDocument.h"

#include "engine/core/Collider.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace reelbay;

namespace {
// A button in the top-left corner, 100 x 100 layout pixels.
const char* kLayout = R"({"root": {"name": "root", "style": {"width": "100%", "height": "100%"}, "children": [
    {"type": "button", "name": "Play", "style": {"position": "absolute", "left": 0, "top": 0,
     "width": 100, "height": 100}}]}})";

// Must be given its list before a release or a collider tap reaches it, since both methods write
// through the pointer unchecked. The tests set it right after AddComponent, before any Step.
struct Watch : Component {
    std::vector<std::string>* seen = nullptr;
    void Update() override {
        if (GetInput().PointerReleasedThisFrame())
            seen->push_back("game saw release");
    }
    void OnPointerUpAsButton() override { seen->push_back("collider tap"); }
};

struct UiFixture : ::testing::Test {
    Engine engine;
    std::vector<std::string> seen;
    UiDocument& AddDocument(const char* name) {
        auto& doc = engine.CreateObject(name).AddComponent<UiDocument>(UiLayout::Parse(kLayout, "test", "."));
        // Captures the name as a bare pointer, so the text must outlive the document; the tests
        // pass string literals.
        doc.Layout().Q("Play")->RegisterClickCallback(
            {&seen, 1}, [this, name] { seen.push_back(std::string("click ") + name); });
        return doc;
    }
    // A tap queued in one frame is released in the next one all the same.
    void Tap(Vec2 screen, bool sameFrame = false) {
        engine.GetInput().QueuePointerDown(screen);
        if (!sameFrame)
            engine.Step();
        engine.GetInput().QueuePointerUp(screen);
        engine.Step();
        // With both events queued at once, the first step handles the press and this second one
        // the release.
        if (sameFrame)
            engine.Step();
    }
};
} // namespace

TEST_F(UiFixture, AClickOnTheUiIsTheUisAloneAndOnlyWhileActive) {
    UiDocument& doc = AddDocument("ui");
    engine.CreateObject("game").AddComponent<Watch>().seen = &seen;
    Tap({50, 1230}); // the top-left corner of the screen: on the button
    EXPECT_EQ(seen, (std::vector<std::string>{"click ui"}));
    seen.clear();
    Tap({50, 1230}, /*sameFrame=*/true);
    EXPECT_EQ(seen, (std::vector<std::string>{"click ui"})) << "a tap inside one frame too";
    seen.clear();
    Tap({500, 300}); // off the button: the sea gets it
    EXPECT_EQ(seen, (std::vector<std::string>{"game saw release"}));
    seen.clear();
    // The same tap that clicked the button before now falls through to the game, because an
    // inactive document takes no input.
    doc.Object().SetActive(false);
    Tap({50, 1230});
    EXPECT_EQ(seen, (std::vector<std::string>{"game saw release"}));
}

TEST_F(UiFixture, TheDocumentOnTopTakesThePressBeforeTheOneBelowAndTheColliders) {
    AddDocument("below");
    // Added second, so it lies above the first document, whose button covers the same corner.
    AddDocument("top");
    auto& star = engine.CreateObject("star");
    star.AddComponent<Watch>().seen = &seen;
    star.AddComponent<BoxCollider>().size = {2, 2};
    // Puts the collider under the tapped point, so the star would log a collider tap if the press
    // got past the documents.
    star.SetPosition(engine.GetCamera().ScreenToWorld({50, 1230, 0}));
    engine.Step();
    Tap({50, 1230});
    EXPECT_EQ(seen, (std::vector<std::string>{"click top"}));
}
