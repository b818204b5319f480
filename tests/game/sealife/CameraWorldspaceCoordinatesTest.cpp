/*
 * Checks that activating the initializer component turns the camera's pixel size and orthographic
 * size into the world-space corners held by the shared asset, without a single engine step. The
 * expected corners are symmetric about the origin and lie at z 0.
 */
#include "game/shared/CameraWorldspaceCoordinates.h"

#include "engine/core/Engine.h"
#include "game/sealife/CameraWorldspaceCoordinatesInitializer.h"

#include <gtest/gtest.h>

using namespace reelbay;

TEST(CameraWorldspaceCoordinates, FilledFromThePortraitCameraWhenCreated) {
    Engine engine;
    engine.GetCamera().SetPixelSize(720, 1280);
    engine.GetCamera().SetOrthographicSize(5.0f);
    auto& bounds = engine.Assets().Create<CameraWorldspaceCoordinates>("CameraWorldspaceCoordinates");

    auto& holder = engine.CreateObject("CameraBounds");
    // Switched off while it is wired: activation fills the asset, so the pointer to it must be set
    // by then.
    holder.SetActive(false);
    auto& initializer = holder.AddComponent<CameraWorldspaceCoordinatesInitializer>();
    initializer.cameraWorldspaceCoordinates = &bounds;
    holder.SetActive(true); // created: the asset is filled before any frame runs

    // 720 / 1280 of a 10-unit-high view: W = 2.8125, H = 5.
    EXPECT_FLOAT_EQ(bounds.RightTop().x, 2.8125f);
    EXPECT_FLOAT_EQ(bounds.RightTop().y, 5.0f);
    EXPECT_FLOAT_EQ(bounds.RightTop().z, 0.0f);
    EXPECT_FLOAT_EQ(bounds.BottomLeft().x, -2.8125f);
    EXPECT_FLOAT_EQ(bounds.BottomLeft().y, -5.0f);
    EXPECT_FLOAT_EQ(bounds.BottomLeft().z, 0.0f);
}
