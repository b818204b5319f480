/*
 * Keeps the view and screen sizes at one pixel or more, so the scale never divides by a zero
 * pixelHeight, and converts points between screen pixels and world units about the screen's
 * centre.
 */
#include "engine/core/Camera.h"

#include <algorithm>

namespace reelbay {

void Camera::SetPixelSize(int width, int height) {
    pixelWidth = std::max(width, 1);
    pixelHeight = std::max(height, 1);
    screenWidth = pixelWidth;
    screenHeight = pixelHeight;
}

void Camera::SetScreenSize(int width, int height) {
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

Vec3 Camera::ScreenToWorld(const Vec3& screen) const {
    float wpp = WorldPerPixel();
    // With the default sizes a pixel is 10 / 1280 world units, so screen (720, 1280) becomes
    // (2.8125, 5).
    return {(screen.x - static_cast<float>(screenWidth) * 0.5f) * wpp,
            (screen.y - static_cast<float>(screenHeight) * 0.5f) * wpp, screen.z};
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
    float ppw = 1.0f / WorldPerPixel();
    return {world.x * ppw + static_cast<float>(screenWidth) * 0.5f,
            world.y * ppw + static_cast<float>(screenHeight) * 0.5f, world.z};
}

} // namespace reelbay
