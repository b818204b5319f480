#pragma once

#include "engine/core/ComponentRef.h"
#include "ui/menu/CardWindow.h"

#include <string>

namespace reelbay {

class LanguageSetting;
class MainMenuButtonUIComponent;
class MotionSetting;
class SoundState;
class UiLabel;

// The settings card over a dimmed screen: the music, the sounds and reduced motion, each
// switched on or off by its own button, and the language, which each tap moves to the next
// (the button names it in its own words). Done, or Escape, goes back to the window it was
// opened from.
class SettingsUI : public CardWindow {
public:
    // Designer-set.
    ComponentRef<MainMenuButtonUIComponent> musicButton;
    ComponentRef<MainMenuButtonUIComponent> soundsButton;
    ComponentRef<MainMenuButtonUIComponent> motionButton;
    ComponentRef<MainMenuButtonUIComponent> languageButton;
    ComponentRef<MainMenuButtonUIComponent> doneButton;
    SoundState* musicState = nullptr;
    SoundState* soundState = nullptr;
    MotionSetting* motionSetting = nullptr;
    LanguageSetting* languageSetting = nullptr;
    std::string musicLabelName;
    std::string soundsLabelName;
    std::string motionLabelName;
    std::string languageLabelName;
    // The switches' text keys.
    std::string musicOnKey, musicOffKey, soundsOnKey, soundsOffKey;
    // Reduced motion's switch reads "on" while the motion is reduced.
    std::string motionReducedKey, motionFullKey;
    std::string languageKey; // its {language} is the language's own name
    // On a switch's face while its setting is off.
    std::string offStyleClass;

    // Run-time.
    UiLabel* musicLabel = nullptr;
    UiLabel* soundsLabel = nullptr;
    UiLabel* motionLabel = nullptr;
    UiLabel* languageLabel = nullptr;

    // Opens the card in place of the window in front; Done goes back to it.
    void OpenOverTop();
    void OnMusicButtonClick();
    void OnSoundsButtonClick();
    void OnMotionButtonClick();
    void OnLanguageButtonClick();
    // Each switch's text and look from its setting.
    void UpdateSwitches();
    void OnDoneButtonClick();

protected:
    void Awake() override;
    std::vector<MainMenuButtonUIComponent*> Buttons() const override;
    MainMenuButtonUIComponent* WayBack() const override;
    void OnSetCardElements(UiElement* parent) override;
    // The map's quick switch may have changed the sounds since the card last showed.
    void OnOpening() override { UpdateSwitches(); }
};

} // namespace reelbay
