#pragma once

// Looking at rendered frames where the scene and the layout say things are: design pixels
// (the screen's, 720 x 1280 unless a test makes it taller; origin top-left) of world points
// and quads, and ink counted in a rect.
#include "app/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/OffscreenFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace reelbay::probe {

inline Vec2 DesignPixel(const Engine& engine, Vec3 world) {
    Vec3 s = engine.GetCamera().WorldToScreen(world);
    return {s.x, engine.GetCamera().ScreenSize().y - s.y};
}

// The design-pixel rect that a quad covers.
inline UiRect QuadRect(const Engine& engine, const DrawQuad& q) {
    const float x0 = -q.pivot.x * q.size.x, x1 = (1.0f - q.pivot.x) * q.size.x;
    const float y0 = -q.pivot.y * q.size.y, y1 = (1.0f - q.pivot.y) * q.size.y;
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (Vec2 corner : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x0, y1}, Vec2{x1, y1}}) {
        const Vec2 w = q.transform.Apply(corner);
        const Vec2 p = DesignPixel(engine, {w.x, w.y, 0.0f});
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

inline bool Overlap(const UiRect& a, const UiRect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// Pixels of the rect (clipped to the frame) that `ink` accepts.
inline int CountInk(const OffscreenFrame& frame, const UiRect& rect, const std::function<bool(Rgba)>& ink) {
    const Vec2 size = frame.Size();
    const int x0 = std::max(0, static_cast<int>(rect.x)),
              x1 = std::min(static_cast<int>(size.x), static_cast<int>(rect.Right()));
    const int y0 = std::max(0, static_cast<int>(rect.y)),
              y1 = std::min(static_cast<int>(size.y), static_cast<int>(rect.Bottom()));
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            count += ink(frame.Pixel(x, y)) ? 1 : 0;
    return count;
}

inline bool LooksLikeSea(Rgba c) {
    return c.b > 0.45f && c.b > c.r + 0.25f && c.b > c.g;
}

// The game's brown text and outlines (#5C3B1E): dark and warm.
inline bool DarkBrown(Rgba c) {
    return c.r + c.g + c.b < 1.2f && c.r > c.b;
}

// A test that renders the game's frames: the offscreen frame with the game's art and font.
class GameFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleQuiet(true);
        std::string error;
        frame = OffscreenFrame::Create(GameScene::DefaultDataRoot(), error);
        ASSERT_TRUE(frame) << error;
    }

    std::unique_ptr<OffscreenFrame> frame;
};

// A frame test on the whole game's scene with its windows, stepped by seconds and tapped where
// the windows' layout puts an element.
class SceneFrameTest : public GameFrameTest {
protected:
    // Builds the scene (on whatever the engine's store holds by then) and lets the main menu
    // come in; `layout` becomes the document that has an element named `inLayout`.
    void BuildScene(std::string_view inLayout) {
        std::string error;
        scene = std::make_unique<GameScene>(engine, GameScene::DefaultDataRoot());
        ASSERT_TRUE(scene->Build(error)) << error;
        frame->Renderer().AttachText(engine);
        Seconds(1.0f);
        for (UiDocument* doc : FindDocuments(engine))
            if (doc->Layout().Q(inLayout))
                layout = &doc->Layout();
        ASSERT_NE(layout, nullptr) << inLayout;
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            engine.Step();
    }
    // A press and a release on the element's middle, then a second for what it starts.
    void TapOn(const UiElement& element) {
        const Vec2 centre = element.VisualRect().Center();
        const Vec2 screen{centre.x, engine.GetCamera().ScreenSize().y - centre.y};
        engine.GetInput().QueuePointerDown(screen);
        engine.Step();
        engine.GetInput().QueuePointerUp(screen);
        Seconds(1.0f);
    }

    // Renders, and keeps the frame as `name`.png when REELBAY_EFFECT_FRAMES names a folder.
    void Render(const std::string& name) {
        frame->Render(engine);
        std::string error;
        if (const char* folder = std::getenv("REELBAY_EFFECT_FRAMES")) {
            EXPECT_TRUE(frame->SavePng(std::filesystem::path(folder) / (name + ".png"), error)) << error;
        }
    }

    Engine engine{5};
    std::unique_ptr<GameScene> scene;
    UiLayout* layout = nullptr;
};

} // namespace reelbay::probe
