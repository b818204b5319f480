#pragma once

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace reelbay {

// The main camera: orthographic, centred on the world origin, looking down +z. Screen
// points are pixels with the origin at the bottom-left and y up.
//
// Two sizes: the view (SetPixelSize, 720 x 1280 by default) is the part of the world the
// rules measure, the same on every phone; the screen (SetScreenSize) is what the window
// shows, the view grown in its long side on a taller phone, with the view in its middle at
// the same pixels per world unit. HalfWidth and HalfHeight (W and H of the rules) are the
// view's; screen points, the conversions and the UI span the whole screen.
class Camera {
public:
    // Safe-area insets in screen pixels: the strips a notch, rounded corners or a home
    // indicator may cover. The interface stays inside them; the world is drawn under them.
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Insets&) const = default;
    };

    // Half the visible height in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }

    int PixelWidth() const { return pixelWidth; }
    int PixelHeight() const { return pixelHeight; }
    // Sets the view, and the screen to the same size.
    void SetPixelSize(int width, int height);

    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    Vec2 ScreenSize() const { return {static_cast<float>(screenWidth), static_cast<float>(screenHeight)}; }
    void SetScreenSize(int width, int height);
    const Insets& SafeArea() const { return safeArea; }
    void SetSafeArea(const Insets& insets) { safeArea = insets; }
    // Screen point of the view's bottom-left corner.
    Vec2 ViewOrigin() const {
        return {static_cast<float>(screenWidth - pixelWidth) * 0.5f,
                static_cast<float>(screenHeight - pixelHeight) * 0.5f};
    }

    float Aspect() const { return static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight); }
    // Half the view's width and height in world units.
    float HalfWidth() const { return orthographicSize * Aspect(); }
    float HalfHeight() const { return orthographicSize; }
    // Half the screen's width and height in world units: where drawing must reach.
    float VisibleHalfWidth() const { return static_cast<float>(screenWidth) * 0.5f * WorldPerPixel(); }
    float VisibleHalfHeight() const { return static_cast<float>(screenHeight) * 0.5f * WorldPerPixel(); }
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
    int screenWidth = 720;
    int screenHeight = 1280;
    Insets safeArea;
    Vec2 drawOffset{};
};

} // namespace reelbay
