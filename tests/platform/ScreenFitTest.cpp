#include "platform/common/ScreenFit.h"

#include "engine/core/Camera.h"

#include <gtest/gtest.h>

namespace reelbay {
namespace {

struct Case {
    const char* what;
    Vec2 windowPoints;
    Vec2 drawablePixels;
    Vec2 design; // the screen in design pixels
    float scale;
    Vec2 offset;
};

TEST(ScreenFitTest, TheScreenGrowsWithThePhoneAndTheViewStaysInItsMiddle) {
    const Case cases[] = {
        {"16:9: the view itself", {720, 1280}, {720, 1280}, {720, 1280}, 1.0f, {0, 0}},
        {"16:9 at half size", {360, 640}, {360, 640}, {720, 1280}, 0.5f, {0, 0}},
        // A fraction of a pixel is cut off at the top and bottom rather than left as a band.
        {"19.5:9 phone at DPR 3 (drawn at 2)",
         {390, 844},
         {780, 1688},
         {720, 1559},
         780.0f / 720.0f,
         {0, 0.5f * (1688 - 1559 * 780.0f / 720.0f)}},
        {"20:9 phone",
         {412, 915},
         {824, 1830},
         {720, 1600},
         824.0f / 720.0f,
         {0, 0.5f * (1830 - 1600 * 824.0f / 720.0f)}},
        {"21:9 phone", {720, 1680}, {720, 1680}, {720, 1680}, 1.0f, {0, 0}},
        {"taller than 21:9: thin bands above and below",
         {720, 1800},
         {720, 1800},
         {720, 1680},
         1.0f,
         {0, 60}},
        {"4:3 tablet: the 16:9 screen, sides filled", {768, 1024}, {1536, 2048}, {720, 1280}, 1.6f, {192, 0}},
        {"landscape: the 16:9 screen in the middle",
         {1920, 1080},
         {1920, 1080},
         {720, 1280},
         1080.0f / 1280.0f,
         {(1920 - 607.5f) / 2, 0}},
    };
    for (const Case& c : cases) {
        const ScreenFit fit = ScreenFit::Fit(c.windowPoints, c.drawablePixels);
        EXPECT_EQ(fit.design.x, c.design.x) << c.what;
        EXPECT_EQ(fit.design.y, c.design.y) << c.what;
        EXPECT_NEAR(fit.scale, c.scale, 1e-4f) << c.what;
        EXPECT_NEAR(fit.offset.x, c.offset.x, 1e-2f) << c.what;
        EXPECT_NEAR(fit.offset.y, c.offset.y, 1e-2f) << c.what;
        EXPECT_EQ(fit.HasBands(), c.offset.x > 0.5f || c.offset.y > 0.5f) << c.what;
        EXPECT_GE(fit.design.y * fit.scale, c.drawablePixels.y - 0.01f - 2 * c.offset.y) << c.what;

        // The rules' world is the same in the middle of every screen: W and H, and the world
        // point under the middle of the window, whatever the shape.
        Camera camera;
        camera.SetScreenSize(static_cast<int>(fit.design.x), static_cast<int>(fit.design.y));
        EXPECT_FLOAT_EQ(camera.HalfWidth(), 2.8125f) << c.what;
        EXPECT_FLOAT_EQ(camera.HalfHeight(), 5.0f) << c.what;
        const Vec2 middle = fit.WindowToScreen(c.windowPoints * 0.5f);
        const Vec3 world = camera.ScreenToWorld({middle.x, middle.y, 0});
        EXPECT_NEAR(world.x, 0.0f, 1e-3f) << c.what;
        EXPECT_NEAR(world.y, 0.0f, 1e-3f) << c.what;
        // The view's top edge sits as far above the middle as on a 16:9 screen.
        const Vec3 viewTop = camera.WorldToScreen({0, 5.0f, 0});
        EXPECT_NEAR(viewTop.y - 0.5f * fit.design.y, 640.0f, 1e-3f) << c.what;

        // Drawing and pointing agree: a design point drawn at an output pixel is picked there
        // again, at the screen's top and bottom edges too.
        for (const Vec2 design : {Vec2{100, 200}, Vec2{0, 0}, Vec2{720, fit.design.y}}) {
            const Vec2 out = fit.DesignToOutput(design);
            const Vec2 back =
                fit.WindowToScreen({out.x / fit.pixelsPerPoint.x, out.y / fit.pixelsPerPoint.y});
            EXPECT_NEAR(back.x, design.x, 1e-2f) << c.what;
            EXPECT_NEAR(back.y, fit.design.y - design.y, 1e-2f) << c.what;
        }
    }
}

TEST(ScreenFitTest, APointerOnTheSideFillLiesOffTheScreen) {
    const ScreenFit fit = ScreenFit::Fit({500, 640}, {1000, 1280});
    const Vec2 centre = fit.TouchToScreen({0.5f, 0.5f}, {500, 640});
    EXPECT_NEAR(centre.x, 360, 1e-3f);
    EXPECT_NEAR(centre.y, 640, 1e-3f);
    const Vec2 onTheSide = fit.TouchToScreen({0.0f, 1.0f}, {500, 640});
    EXPECT_LT(onTheSide.x, 0.0f);
    EXPECT_NEAR(onTheSide.y, 0, 1e-3f);
}

} // namespace
} // namespace reelbay
