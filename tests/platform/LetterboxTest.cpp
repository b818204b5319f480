/*
 * Checks how a window of a given size shows the 720 by 1280 design screen and how pointer and
 * touch positions map back onto it. The first test runs a table of window shapes through
 * Letterbox::Fit, then sends a design point out to the window and back; the second gives touches
 * as fractions of the window. Design points count y downwards and screen points upwards, so
 * expected results flip y against 1280.
 */
#include "platform/common/Letterbox.h"

#include <gtest/gtest.h>

namespace reelbay {
namespace {

struct Case {
    const char* what;
    Vec2 windowPoints;
    Vec2 drawablePixels;
    float scale;
    // In drawable pixels, not window points: 500 points holding 1000 pixels expect 140, half of
    // 1000 - 720.
    Vec2 offset;
    Vec2 windowPoint; // a pointer event, in window points
    Vec2 screenPoint; // where the engine must see it
};

TEST(LetterboxTest, FitsTheDesignScreenAndMapsThePointerBack) {
    const Case cases[] = {
        {"design size", {720, 1280}, {720, 1280}, 1.0f, {0, 0}, {0, 0}, {0, 1280}},
        {"half size", {360, 640}, {360, 640}, 0.5f, {0, 0}, {180, 320}, {360, 640}},
        {"wide window: bars left and right", {1000, 1280}, {1000, 1280}, 1.0f, {140, 0}, {140, 1280}, {0, 0}},
        {"tall window: bars above and below",
         {720, 1600},
         {720, 1600},
         1.0f,
         {0, 160},
         {720, 160},
         {720, 1280}},
        {"high DPI: pixels are twice the points",
         {360, 640},
         {720, 1280},
         1.0f,
         {0, 0},
         {90, 160},
         {180, 960}},
        {"high DPI and bars", {500, 640}, {1000, 1280}, 1.0f, {140, 0}, {250, 320}, {360, 640}},
        {"landscape screen",
         {1920, 1080},
         {1920, 1080},
         1080.0f / 1280.0f,
         {(1920 - 607.5f) / 2, 0},
         {960, 0},
         {360, 1280}},
    };
    for (const Case& c : cases) {
        Letterbox box = Letterbox::Fit(c.windowPoints, c.drawablePixels);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.what;
        EXPECT_NEAR(box.offset.x, c.offset.x, 1e-3f) << c.what;
        EXPECT_NEAR(box.offset.y, c.offset.y, 1e-3f) << c.what;
        Vec2 screen = box.WindowToScreen(c.windowPoint);
        EXPECT_NEAR(screen.x, c.screenPoint.x, 1e-3f) << c.what;
        EXPECT_NEAR(screen.y, c.screenPoint.y, 1e-3f) << c.what;
        // Drawing and pointing agree: a design point drawn at an output pixel is picked
        // there again.
        Vec2 out = box.DesignToOutput({100, 200});
        // DesignToOutput answers in pixels but WindowToScreen takes points, so at two pixels a
        // point the output has to be halved first.
        Vec2 back = box.WindowToScreen({out.x / box.pixelsPerPoint.x, out.y / box.pixelsPerPoint.y});
        EXPECT_NEAR(back.x, 100, 1e-3f) << c.what;
        EXPECT_NEAR(back.y, 1280 - 200, 1e-3f) << c.what;
    }
}

TEST(LetterboxTest, TouchesAreFractionsOfTheWindow) {
    Letterbox box = Letterbox::Fit({500, 640}, {1000, 1280});
    Vec2 centre = box.TouchToScreen({0.5f, 0.5f}, {500, 640});
    EXPECT_NEAR(centre.x, 360, 1e-3f);
    EXPECT_NEAR(centre.y, 640, 1e-3f);
    // The bottom left corner, pixel (0, 1280): x comes to 0 - 140 = -140, not clamped to the
    // screen's edge, and y to 1280 - 1280 = 0.
    Vec2 onBar = box.TouchToScreen({0.0f, 1.0f}, {500, 640});
    EXPECT_LT(onBar.x, 0.0f) << "a touch on the bar lies off the design screen";
    EXPECT_NEAR(onBar.y, 0, 1e-3f);
}

} // namespace
} // namespace reelbay
