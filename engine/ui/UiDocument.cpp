#include "engine/ui/UiDocument.h"

#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace reelbay {

UiDocument::UiDocument(std::unique_ptr<UiLayout> uiLayout) : layout(std::move(uiLayout)) {
    executionOrder = kExecutionOrder;
    handlesPointer = true;
}

void UiDocument::OnPointer() {
    // The layout spans the whole screen, one layout pixel to a screen pixel, with the root's
    // box inside the safe area.
    const Camera& camera = GetCamera();
    layout->SetRootSize(camera.ScreenSize());
    layout->SetScreenSize(camera.ScreenSize());
    const Camera::Insets& safe = camera.SafeArea();
    UiEdges insets;
    insets.left = safe.left;
    insets.top = safe.top;
    insets.right = safe.right;
    insets.bottom = safe.bottom;
    layout->SetRootInsets(insets);
    Input& input = GetInput();
    // A gesture this document claimed is still its own to finish.
    const bool mine = claimedGesture && input.PointerClaimed();
    const bool pressed = mine ? input.RawPointerPressedThisFrame() : input.PointerPressedThisFrame();
    const bool released = mine ? input.RawPointerReleasedThisFrame() : input.PointerReleasedThisFrame();
    Vec2 p = input.PointerPosition();
    layout->HandlePointer(pressed, released, p.x, p.y);
    claimedGesture = mine && !released;
    if (pressed && layout->IsPressOnUi()) {
        input.ClaimPointer();
        claimedGesture = !released;
    }
}

void UiDocument::Update() {
    layout->Advance(GetTime().UnscaledDeltaTime());
}

} // namespace reelbay
