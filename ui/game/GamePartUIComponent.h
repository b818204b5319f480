#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/effects/EffectOwner.h"
#include "engine/effects/Tweens.h"
#include "engine/math/Rgba.h"

#include <cstdint>
#include <functional>
#include <string>

namespace reelbay {

class GameProgressBarUIComponent;
class LanguageSetting;
class MainMenuButtonUIComponent;
class UiElement;
class UiLabel;

// The HUD panel of a level: the pause button, the level number, the time bar with the seconds
// left, and the fish bar with the fish count. The numbers change only when their value does:
// the seconds turn red and beat once a second at the end, and the count pops on each catch
// (both tweens of the label's scale, on real time).
class GamePartUIComponent : public Component {
public:
    // Designer-set.
    const LanguageSetting* language = nullptr;
    std::string containerName;
    std::string pauseAndTimeBarName;
    std::string seaStarAndProgressBarName;
    ComponentRef<GameProgressBarUIComponent> timeBar;
    ComponentRef<MainMenuButtonUIComponent> pauseButton;
    ComponentRef<GameProgressBarUIComponent> progressBar;
    std::string showAnimationStyleClass;
    std::string levelLabelName;
    std::string timeLabelName;
    std::string fishCountLabelName;
    // Time lost to junk floats down from the clock ("-3 s") and fades.
    std::string timePenaltyLabelName;
    float timePenaltyDrift = 70.0f; // layout pixels
    float timePenaltyDuration = 1.2f;
    // On the seconds and the time bar's fill while at most `timeLowSeconds` are left.
    std::string timeLowStyleClass;
    int32_t timeLowSeconds = 10;
    // Each second while time is low the seconds swell to this scale and back.
    float timePulseScale = 1.3f;
    float timePulseDuration = 0.45f;
    // A catch swells the fish count to this scale and back, with the style class on it
    // for as long (its colour).
    std::string fishCountPopStyleClass;
    float fishCountPopScale = 1.35f;
    float fishCountPopDuration = 0.3f;

    // Run-time.
    UiElement* container = nullptr;
    UiElement* pauseAndTimeBar = nullptr;
    UiElement* seaStarAndProgressBar = nullptr;
    UiLabel* levelLabel = nullptr;
    UiLabel* timeLabel = nullptr;
    UiLabel* fishCountLabel = nullptr;
    UiLabel* timePenaltyLabel = nullptr;

    void SetVisualElements(UiElement* parent);
    void SetTimeBarValue(float normalized);
    void SetProgressBarValue(float normalized);
    // "Level N".
    void SetLevel(int32_t level);
    // The level's label again, in the language now chosen.
    void Retext();
    // Whole seconds, rounded up, never below 0.
    void SetTimeLeft(float seconds);
    // "3 / 7".
    void SetFishCount(int32_t current, int32_t max);
    // "-3 s" floating from the clock; a second one starts the float again.
    void ShowTimePenalty(float seconds);
    void SetDisplayStyleFlex();
    void SetDisplayStyleNone();
    void StartShowAnimation();
    void ResetShowAnimation();
    // The level is won: the fish bar fills the rest of the way, flashes and sparkles, and
    // the count shows the goal reached, until EndWin (the session has already moved on to
    // the next level's figures meanwhile). Calling it again while it shows does nothing.
    void CelebrateWin();
    void EndWin();
    bool IsCelebratingWin() const { return celebratingWin; }

    // The fish bar's fill sparkles with this particle effect when it is full.
    std::string winSparkleEffect = "ui_fill_sparkle";
    Rgba winFlashColor{1.0f, 0.98f, 0.8f, 1.0f};

private:
    // Swells `label` to `scale` and back; a swell under way starts again from 1.
    void Swell(UiLabel* label, TweenHandle& running, float scale, float duration,
               std::function<void()> onComplete = {});

    void FlashFishBar();

    EffectOwner effects;
    bool celebratingWin = false;
    TweenHandle timePulse;
    TweenHandle fishCountPop;
    TweenHandle penaltyDrift;
    TweenHandle penaltyFade;
    int32_t shownLevel = -1;
    int32_t shownSeconds = -1;
    int32_t shownFishes = -1;
    int32_t shownFishesMax = -1;
};

} // namespace reelbay
