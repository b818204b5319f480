/*
 * Takes a card through the stages of showing and hiding by moving one style class off and on the
 * dim and the card. The first show stage marks the card open and pushes it on the call stack; the
 * second displays it and starts the buttons. Hiding runs the other way, with the display going off
 * last.
 */
#include "ui/menu/CardWindow.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiElement.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void CardWindow::OnSetVisualElements(UiElement* parent) {
    const std::string& name = Object().Name();
    background = UiElements::Find(parent, backgroundName, name);
    frame = UiElements::Find(parent, frameName, name);
    for (MainMenuButtonUIComponent* button : Buttons())
        if (button)
            button->SetVisualElements(parent);
    OnSetCardElements(parent);
}

void CardWindow::OnShowBeforeDelay(UserInterface* userInterface) {
    isOpen = true;
    OnOpening();
    activeUserInterfacesCallStack->PushUserInterface(userInterface);
}

void CardWindow::OnShowAfterDelay(UserInterface*) {
    SetDisplayStyleFlex();
    UiElements::RemoveClass(background, showAnimationStyleClass);
    UiElements::RemoveClass(frame, showAnimationStyleClass);
    for (MainMenuButtonUIComponent* button : Buttons())
        if (button)
            button->StartShowAnimation();
}

void CardWindow::OnHideBeforeDelay(UserInterface*) {
    isOpen = false;
    // The class goes back on while the card is still displayed; OnHideAfterDelay turns the display
    // off, which leaves the delay between them for the slide out.
    UiElements::AddClass(background, showAnimationStyleClass);
    UiElements::AddClass(frame, showAnimationStyleClass);
    for (MainMenuButtonUIComponent* button : Buttons())
        if (button)
            button->ResetShowAnimation();
}

void CardWindow::OnHideAfterDelay(UserInterface*) {
    SetDisplayStyleNone();
}

void CardWindow::Update() {
    MainMenuButtonUIComponent* back = WayBack();
    if (GetInput().KeyPressedThisFrame(Key::Escape) && IsInFront() && back && back->Background())
        back->Background()->Click();
}

bool CardWindow::IsInFront() const {
    // isOpen turns true one stage before the display comes on and false one stage before it goes
    // off, so Escape does nothing in either gap.
    return isOpen && activeUserInterfacesCallStack->Top() == this && container && container->IsDisplayed();
}

} // namespace reelbay
