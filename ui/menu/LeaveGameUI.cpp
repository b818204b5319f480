#include "ui/menu/LeaveGameUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/UiElement.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void LeaveGameUI::Awake() {
    UserInterface::Awake();
    Require(stayButton, "stayButton");
    Require(leaveButton, "leaveButton");
}

void LeaveGameUI::OnSetVisualElements(UiElement* parent) {
    background = UiElements::Find(parent, backgroundName, "LeaveGameUI");
    frame = UiElements::Find(parent, frameName, "LeaveGameUI");
    stayButton->SetVisualElements(parent);
    leaveButton->SetVisualElements(parent);
}

void LeaveGameUI::OnShowBeforeDelay(UserInterface* userInterface) {
    isOpen = true;
    activeUserInterfacesCallStack->PushUserInterface(userInterface);
}

void LeaveGameUI::OnShowAfterDelay(UserInterface*) {
    SetDisplayStyleFlex();
    UiElements::RemoveClass(background, showAnimationStyleClass);
    UiElements::RemoveClass(frame, showAnimationStyleClass);
    stayButton->StartShowAnimation();
    leaveButton->StartShowAnimation();
}

void LeaveGameUI::OnHideBeforeDelay(UserInterface*) {
    isOpen = false;
    UiElements::AddClass(background, showAnimationStyleClass);
    UiElements::AddClass(frame, showAnimationStyleClass);
    stayButton->ResetShowAnimation();
    leaveButton->ResetShowAnimation();
}

void LeaveGameUI::OnHideAfterDelay(UserInterface*) {
    SetDisplayStyleNone();
}

void LeaveGameUI::Update() {
    // Escape stays, by pressing the button, so the player sees the press.
    if (GetInput().KeyPressedThisFrame(Key::Escape) && IsInFront() && stayButton->Background())
        stayButton->Background()->Click();
}

bool LeaveGameUI::IsInFront() const {
    return isOpen && activeUserInterfacesCallStack->Top() == this && container && container->IsDisplayed();
}

void LeaveGameUI::OnStayButtonClick() {
    activeUserInterfacesCallStack->BackToPreviousUserInterface();
}

void LeaveGameUI::OnLeaveButtonClick() {
    GetEngine().Quit();
}

} // namespace reelbay
