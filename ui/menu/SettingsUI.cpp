#include "ui/menu/SettingsUI.h"

#include "engine/core/Input.h"
#include "engine/ui/UiElement.h"
#include "game/state/LanguageSetting.h"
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
    Require(languageButton, "languageButton");
    Require(doneButton, "doneButton");
}

void SettingsUI::OnSetVisualElements(UiElement* parent) {
    background = UiElements::Find(parent, backgroundName, "SettingsUI");
    frame = UiElements::Find(parent, frameName, "SettingsUI");
    musicLabel = UiElements::FindLabel(parent, musicLabelName, "SettingsUI");
    soundsLabel = UiElements::FindLabel(parent, soundsLabelName, "SettingsUI");
    motionLabel = UiElements::FindLabel(parent, motionLabelName, "SettingsUI");
    languageLabel = UiElements::FindLabel(parent, languageLabelName, "SettingsUI");
    musicButton->SetVisualElements(parent);
    soundsButton->SetVisualElements(parent);
    motionButton->SetVisualElements(parent);
    languageButton->SetVisualElements(parent);
    doneButton->SetVisualElements(parent);
}

void SettingsUI::UpdateSwitches() {
    const StringTable& texts = languageSetting->Texts();
    ShowSwitch(*musicButton, musicLabel, musicState->IsSoundActive(), texts.Text(musicOnKey),
               texts.Text(musicOffKey), offStyleClass);
    ShowSwitch(*soundsButton, soundsLabel, soundState->IsSoundActive(), texts.Text(soundsOnKey),
               texts.Text(soundsOffKey), offStyleClass);
    ShowSwitch(*motionButton, motionLabel, motionSetting->IsReduced(), texts.Text(motionReducedKey),
               texts.Text(motionFullKey), offStyleClass);
    UiElements::SetText(languageLabel, texts.Text(languageKey, {{"language", texts.Name()}}));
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
    for (const auto& button : {musicButton, soundsButton, motionButton, languageButton, doneButton})
        button->StartShowAnimation();
}

void SettingsUI::OnHideBeforeDelay(UserInterface*) {
    isOpen = false;
    UiElements::AddClass(background, showAnimationStyleClass);
    UiElements::AddClass(frame, showAnimationStyleClass);
    for (const auto& button : {musicButton, soundsButton, motionButton, languageButton, doneButton})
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

void SettingsUI::OnLanguageButtonClick() {
    languageSetting->SwitchToNext(); // every open window, this card too, shows the new texts
}

void SettingsUI::OnDoneButtonClick() {
    activeUserInterfacesCallStack->BackToPreviousUserInterface();
}

} // namespace reelbay
