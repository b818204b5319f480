/*
 * Scales the object once, at Start, by the ratio of the visible world width to the sprite's width,
 * with the same factor in x and y.
 */
#include "game/sealife/StretchBackground.h"

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"

namespace reelbay {

void StretchBackground::Start() {
    const auto* sprite = Object().GetComponent<SpriteRenderer>();
    REELBAY_ASSERT(sprite, "StretchBackground: a background without a SpriteRenderer");
    if (!sprite)
        return;
    const Camera& camera = GetCamera();
    // The camera sits at depth 0; the conversion keeps the depth it is given.
    const Vec2 viewTopRight = camera.ViewOrigin() + Vec2{static_cast<float>(camera.PixelWidth()),
                                                         static_cast<float>(camera.PixelHeight())};
    // The world x of the right edge is half the visible width as long as the view is centred on x
    // = 0.
    const float w = camera.ScreenToWorld({viewTopRight.x, viewTopRight.y, 0.0f}).x;
    const float spriteWidth = sprite->WorldBounds().Size().x;
    if (spriteWidth <= 0.0f) {
        Log::Error("StretchBackground: sprite of \"{}\" has no width", Object().Name());
        return;
    }
    // With w = 9 and a sprite 12 wide, s is 18 / 12 = 1.5. The scale is replaced, not multiplied,
    // so the width measured has to be the one at scale 1.
    const float s = (2.0f * w) / spriteWidth;
    Object().SetLocalScale({s, s, 1.0f});
}

} // namespace reelbay
