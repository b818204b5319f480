// Saving that cannot work is seen: the first failed save of a run shows a notice over the
// screen for a few seconds, and failures in a row do not bring it back.
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UiDocument.h"
#include "platform/sdl/FrameRenderer.h"
#include "tests/platform/FrameProbe.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace reelbay {
namespace {

namespace fs = std::filesystem;

// The notice's cream panel (#FFF6E0) and its orange rim (#FF9F1C).
bool NoticeCream(Rgba c) {
    return c.r > 0.95f && c.g > 0.92f && c.b > 0.8f && c.b < 0.93f;
}
bool NoticeOrange(Rgba c) {
    return c.r > 0.9f && c.g > 0.5f && c.g < 0.7f && c.b < 0.2f;
}

class SaveNoticeFrameTest : public probe::GameFrameTest {
protected:
    void SetUp() override {
        probe::GameFrameTest::SetUp();
        if (HasFatalFailure())
            return;
        folder = fs::temp_directory_path() / ("reelbay-notice-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "blocked") << "a file where the save's folder should be";
        store = std::make_unique<KeyValueStore>(folder / "blocked" / "store.json");
        engine.UseStore(*store);
        scene = std::make_unique<GameScene>(engine, GameScene::DefaultDataRoot());
        std::string error;
        ASSERT_TRUE(scene->Build(error)) << error;
        frame->Renderer().AttachText(engine);
        Seconds(1.0f); // the main menu has come in
        if (SceneObject* object = engine.Find("SaveNotice"))
            if (auto* document = object->GetComponent<UiDocument>())
                notice = document->Layout().Q("SaveNotice");
        ASSERT_NE(notice, nullptr);
    }
    void TearDown() override { fs::remove_all(folder); }

    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            engine.Step();
    }
    // Panel pixels in the notice's box, and the brown of its text.
    std::pair<int, int> NoticeInk() {
        frame->Render(engine);
        const UiRect box = notice->Box();
        return {probe::CountInk(*frame, box, [](Rgba c) { return NoticeCream(c) || NoticeOrange(c); }),
                probe::CountInk(*frame, box, probe::DarkBrown)};
    }
    void Keep(const char* name) {
        if (const char* keep = std::getenv("REELBAY_EFFECT_FRAMES")) {
            std::string error;
            frame->SavePng(fs::path(keep) / name, error);
        }
    }

    fs::path folder;
    std::unique_ptr<KeyValueStore> store;
    Engine engine{3};
    std::unique_ptr<GameScene> scene;
    UiElement* notice = nullptr;
};

TEST_F(SaveNoticeFrameTest, AFailedSaveShowsANoticeOverTheMapOnceForARunOfFailures) {
    const int area = static_cast<int>(notice->Box().width * notice->Box().height);
    auto [panelBefore, textBefore] = NoticeInk();
    Keep("save_notice_before.png");

    EXPECT_FALSE(store->Flush()); // as the platform saves when the app goes to the background
    Seconds(0.5f);
    auto [panel, text] = NoticeInk();
    Keep("save_notice_shown.png");
    EXPECT_GT(panel, area / 2) << "the notice's panel is on screen (" << panelBefore << " before)";
    EXPECT_GT(text, 400) << "with its words (" << textBefore << " before)";

    Seconds(5.0f);
    EXPECT_LT(NoticeInk().first, panel / 10) << "gone after a few seconds";

    EXPECT_FALSE(store->Flush()); // the next save fails too: no second notice
    Seconds(0.5f);
    EXPECT_LT(NoticeInk().first, panel / 10);

    // Saving works again, then fails anew: that is news, and the notice comes back.
    fs::remove(folder / "blocked");
    EXPECT_TRUE(store->Flush());
    fs::remove_all(folder / "blocked");
    std::ofstream(folder / "blocked") << "x";
    EXPECT_FALSE(store->Flush());
    Seconds(0.5f);
    EXPECT_GT(NoticeInk().first, area / 2);
}

} // namespace
} // namespace reelbay
