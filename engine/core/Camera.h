#pragma once

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace reelbay {

// The main camera: orthographic, centred on the world origin, looking down +z. Screen
// points are pixels with the origin at the bottom-left and y up.
class Camera {
public:
    // Half the visible height in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }

    int PixelWidth() const { return pixelWidth; }
    int PixelHeight() const { return pixelHeight; }
    void SetPixelSize(int width, int height);

    float Aspect() const { return static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight); }
    // Half the visible width and height in world units.
    float HalfWidth() const { return orthographicSize * Aspect(); }
    float HalfHeight() const { return orthographicSize; }
    // World units per pixel.
    float WorldPerPixel() const { return 2.0f * orthographicSize / static_cast<float>(pixelHeight); }

    // z passes through unchanged.
    Vec3 ScreenToWorld(const Vec3& screen) const;
    Vec3 WorldToScreen(const Vec3& world) const;

    // Moves everything the frame draws by this many world units: a screen shake. Input and
    // the conversions above ignore it, so a shake never changes where a tap lands.
    Vec2 DrawOffset() const { return drawOffset; }
    void SetDrawOffset(Vec2 offset) { drawOffset = offset; }

private:
    float orthographicSize = 5.0f;
    int pixelWidth = 720;
    int pixelHeight = 1280;
    Vec2 drawOffset{};
};

} // namespace reelbay
