#pragma once

#include "engine/core/Component.h"
#include "engine/core/TimedSequence.h"

#include <cstdint>
#include <string>

namespace reelbay {

class GameProgressBarUIComponent;
class MainMenuButtonUIComponent;
class UiElement;
class UiLabel;

// The HUD panel of a level: the pause button, the level number, the time bar with the seconds
// left, and the fish bar with the fish count. The numbers change only when their value does:
// the seconds turn red and pulse once a second at the end, and the count pops on each catch.
class GamePartUIComponent : public Component {
public:
    // Designer-set.
    std::string containerName;
    std::string pauseAndTimeBarName;
    std::string seaStarAndProgressBarName;
    GameProgressBarUIComponent* timeBar = nullptr;
    MainMenuButtonUIComponent* pauseButton = nullptr;
    GameProgressBarUIComponent* progressBar = nullptr;
    std::string showAnimationStyleClass;
    std::string levelLabelName;
    std::string timeLabelName;
    std::string fishCountLabelName;
    // On the seconds and the time bar's fill while at most `timeLowSeconds` are left.
    std::string timeLowStyleClass;
    // On the seconds every other second while time is low: its transition is the pulse.
    std::string timePulseStyleClass;
    int32_t timeLowSeconds = 10;
    // On the fish count for `fishCountPopDuration` seconds of real time after a catch.
    std::string fishCountPopStyleClass;
    float fishCountPopDuration = 0.25f;

    // Run-time.
    UiElement* container = nullptr;
    UiElement* pauseAndTimeBar = nullptr;
    UiElement* seaStarAndProgressBar = nullptr;
    UiLabel* levelLabel = nullptr;
    UiLabel* timeLabel = nullptr;
    UiLabel* fishCountLabel = nullptr;

    void SetVisualElements(UiElement* parent);
    void SetTimeBarValue(float normalized);
    void SetProgressBarValue(float normalized);
    // "Level N".
    void SetLevel(int32_t level);
    // Whole seconds, rounded up, never below 0.
    void SetTimeLeft(float seconds);
    // "3 / 7".
    void SetFishCount(int32_t current, int32_t max);
    void SetDisplayStyleFlex();
    void SetDisplayStyleNone();
    void StartShowAnimation();
    void ResetShowAnimation();

private:
    TimedSequence PopFishCount();

    int32_t shownLevel = -1;
    int32_t shownSeconds = -1;
    int32_t shownFishes = -1;
    int32_t shownFishesMax = -1;
};

} // namespace reelbay
