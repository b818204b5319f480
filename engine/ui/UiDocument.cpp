#include "engine/ui/UiDocument.h"

#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace reelbay {

UiDocument::UiDocument(std::unique_ptr<UiLayout> uiLayout) : layout(std::move(uiLayout)) {
    executionOrder = kExecutionOrder;
}

void UiDocument::Update() {
    const Camera& camera = GetCamera();
    layout->SetScreenSize(
        {static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight())});
    layout->Advance(GetTime().UnscaledDeltaTime());
    const Input& input = GetInput();
    Vec2 p = input.PointerPosition();
    layout->HandlePointer(input.PointerPressedThisFrame(), input.PointerReleasedThisFrame(), p.x, p.y);
}

} // namespace reelbay
