#include "ui/menu/SettingsUI.h"

#include "engine/core/Input.h"
#include "engine/ui/UiElement.h"
#include "game/state/MotionSetting.h"
#include "game/state/SoundState.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

namespace {

void ShowSwitch(MainMenuButtonUIComponent& button, UiLabel* label, bool on, const std::string& onText,
                const std::string& offText, const std::string& offClass) {
    UiElements::SetText(label, on ? onText : offText);
    if (on)
        UiElements::RemoveClass(button.Background(), offClass);
    else
        UiElements::AddClass(button.Background(), offClass);
}

} // namespace

void SettingsUI::Awake() {
    UserInterface::Awake();
    Require(musicButton, "musicButton");
    Require(soundsButton, "soundsButton");
    Require(motionButton, "motionButton");
    Require(doneButton, "doneButton");
}

void SettingsUI::OnSetVisualElements(UiElement* parent) {
    background = UiElements::Find(parent, backgroundName, "SettingsUI");
    frame = UiElements::Find(parent, frameName, "SettingsUI");
    musicLabel = UiElements::FindLabel(parent, musicLabelName, "SettingsUI");
    soundsLabel = UiElements::FindLabel(parent, soundsLabelName, "SettingsUI");
    motionLabel = UiElements::FindLabel(parent, motionLabelName, "SettingsUI");
    musicButton->SetVisualElements(parent);
    soundsButton->SetVisualElements(parent);
    motionButton->SetVisualElements(parent);
    doneButton->SetVisualElements(parent);
}

void SettingsUI::UpdateSwitches() {
    ShowSwitch(*musicButton, musicLabel, musicState->IsSoundActive(), musicOnText, musicOffText,
               offStyleClass);
    ShowSwitch(*soundsButton, soundsLabel, soundState->IsSoundActive(), soundsOnText, soundsOffText,
               offStyleClass);
    ShowSwitch(*motionButton, motionLabel, motionSetting->IsReduced(), motionReducedText, motionFullText,
               offStyleClass);
}

void SettingsUI::OnShowBeforeDelay(UserInterface* userInterface) {
    isOpen = true;
    UpdateSwitches(); // the map's quick switch may have changed both
    activeUserInterfacesCallStack->PushUserInterface(userInterface);
}

void SettingsUI::OnShowAfterDelay(UserInterface*) {
    SetDisplayStyleFlex();
    UiElements::RemoveClass(background, showAnimationStyleClass);
    UiElements::RemoveClass(frame, showAnimationStyleClass);
    for (const auto& button : {musicButton, soundsButton, motionButton, doneButton})
        button->StartShowAnimation();
}

void SettingsUI::OnHideBeforeDelay(UserInterface*) {
    isOpen = false;
    UiElements::AddClass(background, showAnimationStyleClass);
    UiElements::AddClass(frame, showAnimationStyleClass);
    for (const auto& button : {musicButton, soundsButton, motionButton, doneButton})
        button->ResetShowAnimation();
}

void SettingsUI::OnHideAfterDelay(UserInterface*) {
    SetDisplayStyleNone();
}

void SettingsUI::Update() {
    // Escape is Done, pressed so the player sees it.
    if (GetInput().KeyPressedThisFrame(Key::Escape) && IsInFront() && doneButton->Background())
        doneButton->Background()->Click();
}

bool SettingsUI::IsInFront() const {
    return isOpen && activeUserInterfacesCallStack->Top() == this && container && container->IsDisplayed();
}

void SettingsUI::OpenOverTop() {
    activeUserInterfacesCallStack->HideTopUserInterface();
    Show();
}

void SettingsUI::OnMusicButtonClick() {
    musicState->SwitchSoundState();
    UpdateSwitches();
}

void SettingsUI::OnSoundsButtonClick() {
    soundState->SwitchSoundState();
    UpdateSwitches();
}

void SettingsUI::OnMotionButtonClick() {
    motionSetting->SwitchReducedMotion();
    UpdateSwitches();
}

void SettingsUI::OnDoneButtonClick() {
    activeUserInterfacesCallStack->BackToPreviousUserInterface();
}

} // namespace reelbay
