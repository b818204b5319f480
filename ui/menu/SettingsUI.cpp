/*
 * Fills the settings card and carries out its taps. A tap on the music, sounds or motion button
 * changes the setting object, and UpdateSwitches then redraws every switch from those objects, so
 * the card keeps no copy of a setting. The same redraw runs each time the card opens. CardWindow
 * does the showing, hiding and Escape, and asks this class for the buttons and the way back.
 */
#include "ui/menu/SettingsUI.h"

#include "engine/ui/UiElement.h"
#include "game/state/LanguageSetting.h"
#include "game/state/MotionSetting.h"
#include "game/state/SoundState.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

namespace {

// Sets the text and the look outright for either state, so it can be called again at any time,
// whatever the switch showed before.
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

// CardWindow finds the elements and plays the animations of just the buttons listed here, so a
// button added to the card has to be added to this list too.
std::vector<MainMenuButtonUIComponent*> SettingsUI::Buttons() const {
    return {musicButton.Get(), soundsButton.Get(), motionButton.Get(), languageButton.Get(),
            doneButton.Get()};
}

MainMenuButtonUIComponent* SettingsUI::WayBack() const {
    return doneButton.Get();
}

void SettingsUI::OnSetCardElements(UiElement* parent) {
    musicLabel = UiElements::FindLabel(parent, musicLabelName, "SettingsUI");
    soundsLabel = UiElements::FindLabel(parent, soundsLabelName, "SettingsUI");
    motionLabel = UiElements::FindLabel(parent, motionLabelName, "SettingsUI");
    languageLabel = UiElements::FindLabel(parent, languageLabelName, "SettingsUI");
}

void SettingsUI::UpdateSwitches() {
    // Fetched on each call and not kept, as the language may have changed since the last one.
    const StringTable& texts = languageSetting->Texts();
    ShowSwitch(*musicButton, musicLabel, musicState->IsSoundActive(), texts.Text(musicOnKey),
               texts.Text(musicOffKey), offStyleClass);
    ShowSwitch(*soundsButton, soundsLabel, soundState->IsSoundActive(), texts.Text(soundsOnKey),
               texts.Text(soundsOffKey), offStyleClass);
    // `on` means reduced here, so full motion is the state that puts offStyleClass on the face.
    ShowSwitch(*motionButton, motionLabel, motionSetting->IsReduced(), texts.Text(motionReducedKey),
               texts.Text(motionFullKey), offStyleClass);
    UiElements::SetText(languageLabel, texts.Text(languageKey, {{"language", texts.Name()}}));
}

void SettingsUI::OpenOverTop() {
    // Must come before Show: the card pushes itself on the call stack as it opens, and the window
    // to hide is the one on top until then.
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
