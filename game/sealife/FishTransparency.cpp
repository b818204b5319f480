/*
 * Sets each assigned sprite's alpha once, at start: a width of 0.3 gives 0.5.
 */
#include "game/sealife/FishTransparency.h"

#include "engine/core/Renderer.h"

namespace reelbay {

void FishTransparency::Start() {
    for (const ComponentRef<SpriteRenderer>& sprite : spriteRenderers)
        if (sprite)
            sprite->color.a = sprite->WorldBounds().Size().x + 0.2f;
}

} // namespace reelbay
