// The fish album as the player sees it: real frames drawn by SDL's software renderer, probed
// where the layout puts the map's book button, its dot and the album's cards.
#include "app/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiLayout.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/OffscreenFrame.h"
#include "tests/platform/FrameProbe.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace reelbay {
namespace {

bool DotRed(Rgba c) {
    return c.r > 0.75f && c.g < 0.5f && c.b < 0.35f;
}
// Lit, coloured paint of a fish picture; a silhouette has none.
bool LitPaint(Rgba c) {
    return c.r + c.g + c.b > 1.3f;
}

class AlbumFrameTest : public probe::SceneFrameTest {
protected:
    void SetUp() override {
        probe::GameFrameTest::SetUp();
        if (HasFatalFailure())
            return;
        // A save that has caught three small minnows, the longest 11 cm, not yet seen in the album.
        engine.Store().SetInt("AlbumCaught_Fish_Small1", 3);
        engine.Store().SetInt("AlbumLargest_Fish_Small1", 11);
        engine.Store().SetInt("AlbumUnseen", 1);
        BuildScene("Album");
    }

    UiElement& Find(const std::string& name) {
        UiElement* element = layout->Q(name);
        EXPECT_NE(element, nullptr) << name;
        return element ? *element : layout->Root();
    }
    void Tap(const std::string& name) { TapOn(Find(name)); }
    void Render(const char* name) { SceneFrameTest::Render(std::string("album_") + name); }
    int Ink(const std::string& element, bool (*ink)(Rgba)) {
        return probe::CountInk(*frame, Find(element).VisualRect(), ink);
    }
};

TEST_F(AlbumFrameTest, TheBookButtonsDotShowsAFirstCatchUntilTheAlbumIsOpened) {
    Render("map");
    EXPECT_GT(Ink("AlbumButtonDot", DotRed), 200) << "the red dot on the book";
    Tap("AlbumButtonFace");
    Tap("AlbumBackButtonFace");
    Render("map_after");
    EXPECT_EQ(Ink("AlbumButtonDot", DotRed), 0) << "seen: the dot is gone";
}

TEST_F(AlbumFrameTest, ACaughtKindIsDrawnWithItsNumbersAndAnUnseenOneAsASilhouette) {
    Tap("AlbumButtonFace");
    Render("album");
    EXPECT_EQ(static_cast<UiLabel&>(Find("AlbumCardName_Fish_Small1")).Text(), "Sunny Minnow");
    EXPECT_EQ(static_cast<UiLabel&>(Find("AlbumCardCount_Fish_Small1")).Text(), "x3");
    EXPECT_EQ(static_cast<UiLabel&>(Find("AlbumCardLargest_Fish_Small1")).Text(), "11 cm");
    EXPECT_EQ(static_cast<UiLabel&>(Find("AlbumFound")).Text(), "1/31");
    EXPECT_GT(Ink("AlbumCardName_Fish_Small1", probe::DarkBrown), 150) << "the name is written";
    EXPECT_GT(Ink("AlbumCardArt_Fish_Small1", LitPaint), 800) << "the minnow in its colours";

    EXPECT_EQ(static_cast<UiLabel&>(Find("AlbumCardName_Fish_Small2")).Text(), "?");
    EXPECT_EQ(Ink("AlbumCardArt_Fish_Small2", LitPaint), 0) << "no colour shows through the silhouette";
    EXPECT_GT(Ink("AlbumCardArt_Fish_Small2", [](Rgba c) { return c.r + c.g + c.b < 0.25f; }), 800)
        << "the dark shape itself";
    EXPECT_EQ(Ink("AlbumCardCount_Fish_Small2", probe::DarkBrown), 0);
}

} // namespace
} // namespace reelbay
