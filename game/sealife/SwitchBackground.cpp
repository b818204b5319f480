/*
 * Holds at most one backdrop, made from a template list by index, and keeps pointer and index in
 * step so that the key handler can walk on from the one shown.
 */
#include "game/sealife/SwitchBackground.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace reelbay {

void SwitchBackground::SwitchTo(int index) {
    const int count = static_cast<int>(backgroundPrefabs.size());
    if (index < 0 || index >= count || !backgroundPrefabs[index]) {
        Log::Error("SwitchBackground: no backdrop at index {} (backgroundPrefabs holds {})", index, count);
        return;
    }
    // The one shown already stays; any other goes first, so there is never a second backdrop.
    if (currentBackground && currentBackgroundIndex == index)
        return;
    // Destroying also resets the index, so the new pointer and index must be stored after this
    // call.
    DestroyCurrentBackground();
    currentBackground = &GetEngine().Instantiate(*backgroundPrefabs[index], Object().Position(),
                                                 Object().Rotation(), &Object());
    currentBackgroundIndex = index;
}

void SwitchBackground::DestroyCurrentBackground() {
    currentBackgroundIndex.reset();
    if (currentBackground) {
        currentBackground->Destroy();
        currentBackground = nullptr;
    }
}

void SwitchBackground::Update() {
    if (!GetInput().KeyPressedThisFrame(Key::Right) || !currentBackground || !currentBackgroundIndex)
        return;
    const int count = static_cast<int>(backgroundPrefabs.size());
    // The remainder wraps the walk: with three backdrops, index 2 gives (2 + 1) % 3 = 0. With one,
    // the index stays the same and SwitchTo returns early.
    SwitchTo((*currentBackgroundIndex + 1) % count);
}

} // namespace reelbay
