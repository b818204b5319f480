// Real frames drawn by SDL's software renderer, looked at pixel by pixel.
#include "platform/sdl/FrameRenderer.h"

#include "app/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "platform/sdl/OffscreenFrame.h"
#include "tests/platform/FrameProbe.h"

#include <gtest/gtest.h>
#include <string>

namespace reelbay {
namespace {

using probe::DesignPixel;
using probe::LooksLikeSea;

using FrameRendererTest = probe::GameFrameTest;

// The fixed seed 7 fixes the random source. The level runs 240 steps before the single render,
// because the last check needs fish that have already been released.
TEST_F(FrameRendererTest, ALevelShowsSkySeaBearAndFishWhereTheSceneHasThem) {
    Engine engine(7);
    GameScene scene(engine, GameScene::DefaultDataRoot());
    std::string error;
    ASSERT_TRUE(scene.Build(error)) << error;
    engine.Step();
    scene.StartLevel(1);
    for (int i = 0; i < 240; ++i)
        engine.Step();
    frame->Renderer().AttachText(engine);
    frame->Render(engine);

    // Sky above the waterline, sea below it.
    Rgba sky = frame->Pixel(360, 300);
    EXPECT_GT(sky.r + sky.g + sky.b, 2.0f) << "a light sky";
    EXPECT_TRUE(LooksLikeSea(frame->Pixel(360, 900)));

    // The bear: brown where its object stands, not sea.
    SceneObject* bear = engine.Find("Bear");
    ASSERT_NE(bear, nullptr);
    Vec2 at = DesignPixel(engine, bear->Position());
    bool brown = false;
    // The scan starts 120 pixels above the bear's position and works down to it, since y grows
    // downwards here. It samples every fourth pixel and stops at the first brown one.
    for (int dy = -120; dy <= 0 && !brown; dy += 4)
        for (int dx = -40; dx <= 40 && !brown; dx += 4) {
            Rgba c = frame->Pixel(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
            // Sea needs blue at least 0.25 above red, so a pixel that passes this test can never
            // be sea.
            brown = c.r > c.b + 0.15f && c.r > 0.35f && c.r < 0.75f;
        }
    EXPECT_TRUE(brown) << "no brown near the bear at " << at.x << "," << at.y;

    // Every fish in the water is drawn where its quad is: its centre is not bare sea.
    DrawList list;
    engine.BuildDrawList(list);
    int fish = 0, seen = 0;
    for (const DrawQuad& q : list.quads) {
        // A fish still fading in lets the sea show through, so quads below 0.9 alpha are left out.
        if (q.image.substr(0, 5) != "fish_" || q.color.a < 0.9f)
            continue;
        // The transform's translation is where the quad's pivot lands on screen.
        Vec2 c = DesignPixel(engine, {q.transform.tx, q.transform.ty, 0});
        // Fish near the sides, the waterline or the bottom are not judged, which also keeps the
        // probe inside the frame.
        if (c.x < 20 || c.x > 700 || c.y < 420 || c.y > 1100)
            continue;
        ++fish;
        seen += LooksLikeSea(frame->Pixel(static_cast<int>(c.x), static_cast<int>(c.y))) ? 0 : 1;
    }
    // Without this, a frame with no fish would pass the next check as 0 == 0.
    EXPECT_GT(fish, 0) << "the level has released fish by now";
    EXPECT_EQ(seen, fish);
}

TEST_F(FrameRendererTest, MissingArtIsASoftGreyBoxAndLogsOnce) {
    Log::Capture capture;
    Engine engine;
    SceneObject& object = engine.CreateObject("Ghost");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.image = "no_such_picture";
    sprite.size = {2, 2};
    frame->Render(engine);
    // The second render draws the same missing picture again, so a warning written per frame would
    // give two lines.
    frame->Render(engine);
    Rgba centre = frame->Pixel(360, 640);
    // Magenta would fail here, with red near 1 and green near 0.
    EXPECT_NEAR(centre.r, centre.g, 0.08f) << "grey, never magenta";
    EXPECT_NEAR(centre.g, centre.b, 0.12f);
    EXPECT_GT(centre.r, 0.5f);
    int lines = 0;
    for (const auto& line : capture.Lines())
        lines += line.find("no_such_picture") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

// A screenshot that cannot be written says so, also when the failure shows only as the file
// is closed (a full disk, here /dev/full).
TEST_F(FrameRendererTest, AScreenshotThatCannotBeWrittenIsAnError) {
    Engine engine;
    frame->Render(engine);
    for (const char* path : {"/dev/full", "/no/such/folder/shot.png"}) {
        std::string error;
        EXPECT_FALSE(frame->SavePng(path, error)) << path;
        EXPECT_EQ(error.rfind(std::string("cannot write ") + path + ": ", 0), 0u) << error;
    }
}

TEST_F(FrameRendererTest, MirroredAndTintedSpritesKeepTheirPlace) {
    Engine engine;
    engine.GetCamera().SetPixelSize(720, 1280);
    SceneObject& object = engine.CreateObject("Cover");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.image = "fade"; // plain white: the tint is what shows
    sprite.size = {2, 2};
    // Three different channel values, so that swapped channels would show up as well as a missing
    // tint.
    sprite.color = {1.0f, 0.5f, 0.0f, 1.0f};
    sprite.flipX = true;
    // The sprite stands off centre on purpose. Mirroring about the world's origin instead of the
    // sprite's own place would move it to x = 2, where the last check looks for it.
    object.SetPosition({-2, 0, 0});
    frame->Render(engine);
    Vec2 c = DesignPixel(engine, {-2, 0, 0});
    Rgba inside = frame->Pixel(static_cast<int>(c.x), static_cast<int>(c.y));
    EXPECT_NEAR(inside.r, 1.0f, 0.02f);
    EXPECT_NEAR(inside.g, 0.5f, 0.02f);
    EXPECT_NEAR(inside.b, 0.0f, 0.02f);
    Vec2 outside = DesignPixel(engine, {2, 0, 0});
    EXPECT_LT(frame->Pixel(static_cast<int>(outside.x), static_cast<int>(outside.y)).r, 0.2f);
}

// A picture of one colour (the fade is one) is filled rather than copied where the frame is
// an upright rectangle: see-through, it shows what is behind it as the turned copy does, and
// it covers exactly its own rectangle.
TEST_F(FrameRendererTest, AOneColourCoverBlendsLikeATurnedOneAndKeepsItsEdges) {
    Engine engine;
    engine.GetCamera().SetPixelSize(720, 1280);
    auto cover = [&](const char* name, Vec3 at, Vec2 size, Rgba color, float turn, int order) {
        auto& sprite = engine.CreateObject(name).AddComponent<SpriteRenderer>();
        sprite.image = "fade";
        sprite.size = size;
        sprite.color = color;
        sprite.SetSortingOrder(order);
        sprite.Object().SetPosition(at);
        sprite.Object().SetLocalRotation(Quaternion::Euler(0, 0, turn));
    };
    cover("Sea", {0, 0, 0}, {20, 20}, {0.2f, 0.6f, 1.0f, 1.0f}, 0, 0);
    cover("Upright", {-1.2f, 0, 0}, {1, 1}, {0, 0, 0, 0.5f}, 0, 1);
    cover("Quarter", {1.2f, 2, 0}, {1, 1}, {0, 0, 0, 0.5f}, 90, 1);
    cover("Turned", {1.2f, -2, 0}, {1, 1}, {0, 0, 0, 0.5f}, 30, 1);
    frame->Render(engine);
    auto at = [&](Vec3 world) {
        const Vec2 p = DesignPixel(engine, world);
        return frame->Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const Rgba turned = at({1.2f, -2, 0});
    EXPECT_NEAR(turned.r, 0.1f, 0.02f);
    EXPECT_NEAR(turned.g, 0.3f, 0.02f);
    EXPECT_NEAR(turned.b, 0.5f, 0.02f);
    for (const Vec3 filled : {Vec3{-1.2f, 0, 0}, Vec3{1.2f, 2, 0}}) {
        const Rgba c = at(filled);
        EXPECT_NEAR(c.r, turned.r, 0.01f);
        EXPECT_NEAR(c.g, turned.g, 0.01f);
        EXPECT_NEAR(c.b, turned.b, 0.01f);
    }
    // The upright cover spans x from -1.7 to -0.7: one pixel inside each edge is covered, one
    // pixel outside is the sea.
    const Vec2 left = DesignPixel(engine, {-1.7f, 0, 0}), right = DesignPixel(engine, {-0.7f, 0, 0});
    const int y = static_cast<int>(left.y);
    EXPECT_NEAR(frame->Pixel(static_cast<int>(left.x) + 1, y).b, 0.5f, 0.02f);
    EXPECT_NEAR(frame->Pixel(static_cast<int>(right.x) - 2, y).b, 0.5f, 0.02f);
    EXPECT_NEAR(frame->Pixel(static_cast<int>(left.x) - 2, y).b, 1.0f, 0.02f);
    EXPECT_NEAR(frame->Pixel(static_cast<int>(right.x) + 1, y).b, 1.0f, 0.02f);
}

} // namespace
} // namespace reelbay
