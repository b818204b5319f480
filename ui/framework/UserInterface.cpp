/*
 * Finds the window's root element when the component is enabled and drives the subclass's four
 * show and hide hooks, either as a cancellable sequence with a real-time wait or both stages at
 * once.
 */
#include "ui/framework/UserInterface.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiElement.h"

namespace reelbay {

void UserInterface::Awake() {
    Require(uiDocument, "uiDocument");
}

void UserInterface::OnEnable() {
    // Cleared before the lookup, so a failed one leaves null and not an element found by an
    // earlier activation; OnSetVisualElements then does not run.
    container = nullptr;
    if (!uiDocument)
        return;
    container = uiDocument->RootVisualElement().Q(containerName);
    if (!container) {
        Log::Error("UserInterface: window \"{}\" finds no element \"{}\" in its layout", Object().Name(),
                   containerName);
        return;
    }
    OnSetVisualElements(container);
}

void UserInterface::Show() {
    StopAllSequences();
    StartSequence(ShowSequence());
}

void UserInterface::Hide() {
    StopAllSequences();
    StartSequence(HideSequence());
}

// Runs both stages inside the call and ignores showDelay. Unlike Show(), it leaves running
// sequences alone.
void UserInterface::ShowWithoutDelay() {
    OnShowBeforeDelay(this);
    OnShowAfterDelay(this);
}

void UserInterface::HideWithoutDelay() {
    OnHideBeforeDelay(this);
    OnHideAfterDelay(this);
}

void UserInterface::SetDisplayStyleFlex() {
    // The container is null until OnEnable has found it, and stays so when the layout lacks the
    // name; the call then does nothing.
    if (container)
        container->SetDisplay(UiDisplay::Flex);
}

void UserInterface::SetDisplayStyleNone() {
    if (container)
        container->SetDisplay(UiDisplay::None);
}

TimedSequence UserInterface::ShowSequence() {
    OnShowBeforeDelay(this);
    co_await Wait::RealSeconds(showDelay);
    OnShowAfterDelay(this);
}

TimedSequence UserInterface::HideSequence() {
    OnHideBeforeDelay(this);
    co_await Wait::RealSeconds(hideDelay);
    OnHideAfterDelay(this);
}

} // namespace reelbay
