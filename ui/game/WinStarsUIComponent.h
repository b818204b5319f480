#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/effects/EffectOwner.h"

#include <array>
#include <string>

namespace reelbay {

class AudioPlaySoundGameEvent;
class LanguageSetting;
class LevelStars;
class UiElement;
class UiLabel;

// The stars of the win panel: the stars this win earned fill one by one, each with a chime
// and a sparkle. The first win of the last level is the finale: the panel turns gold, its
// title says every level is done and it shows all the stars earned so far.
class WinStarsUIComponent : public Component {
public:
    static constexpr size_t kStars = 3;

    // Designer-set.
    std::array<std::string, kStars> starNames;
    std::string earnedStyleClass; // on a star once it has filled
    float firstStarDelay = 0.6f;  // real seconds after the panel starts to show
    float starInterval = 0.4f;    // real seconds between two stars
    const LevelStars* levelStars = nullptr;
    const LanguageSetting* language = nullptr;
    AudioPlaySoundGameEvent* audioPlaySoundGameEvent = nullptr;
    std::array<SoundClipPtr, kStars> starSounds; // one per star, rising
    std::string sparkleEffect = "ui_fill_sparkle";
    // The finale.
    std::string titleLabelName;
    std::string finaleStyleClass; // on the win frame
    std::string finaleTotalName;  // shown only in the finale
    std::string finaleTotalLabelName;
    std::string finaleConfettiEffect = "ui_confetti";
    float finaleConfettiInterval = 0.9f; // real seconds between bursts, while the panel shows

    // Run-time.
    std::array<UiElement*, kStars> stars{};
    UiLabel* titleLabel = nullptr;
    UiElement* finaleTotal = nullptr;
    UiLabel* finaleTotalLabel = nullptr;

    void SetVisualElements(UiElement* winFrame);
    // The win panel shows: the stars of the last win fill, and the finale plays when it is one.
    void Show();
    // The panel goes: no star filled, no finale.
    void Hide();
    int FilledStars() const { return filled; }
    bool IsFinaleShowing() const { return finaleShowing; }

private:
    TimedSequence FillStars(int earned);
    TimedSequence FinaleConfetti();
    void Fill(size_t index);

    UiElement* frame = nullptr;
    EffectOwner effects;
    int filled = 0;
    bool finaleShowing = false;
};

} // namespace reelbay
