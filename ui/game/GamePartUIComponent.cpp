/*
 * Turns a level's figures into label texts, bar values and style classes; the level, the seconds
 * and the fish count are rewritten only when they differ from the last ones shown.
 * SetVisualElements comes first, since it finds the elements and hands the container to the bars
 * and the pause button. The remembered figures start at -1, meaning nothing shown yet.
 * CelebrateWin takes over the fish bar and count from those figures, and EndWin clears up and
 * forgets them, so that the next level's are written afresh.
 */
#include "ui/game/GamePartUIComponent.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/effects/Effects.h"
#include "engine/ui/UiLabel.h"
#include "game/state/LanguageSetting.h"
#include "ui/game/GameProgressBarUIComponent.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/UiElements.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace reelbay {

void GamePartUIComponent::SetVisualElements(UiElement* parent) {
    container = UiElements::Find(parent, containerName, "GamePartUIComponent");
    // The container has to be found first, because the lookups below search inside it.
    pauseAndTimeBar = UiElements::Find(container, pauseAndTimeBarName, "GamePartUIComponent");
    seaStarAndProgressBar = UiElements::Find(container, seaStarAndProgressBarName, "GamePartUIComponent");
    levelLabel = UiElements::FindLabel(container, levelLabelName, "GamePartUIComponent");
    timeLabel = UiElements::FindLabel(container, timeLabelName, "GamePartUIComponent");
    fishCountLabel = UiElements::FindLabel(container, fishCountLabelName, "GamePartUIComponent");
    timePenaltyLabel = UiElements::FindLabel(container, timePenaltyLabelName, "GamePartUIComponent");
    timeBar->SetVisualElements(container);
    pauseButton->SetVisualElements(container);
    progressBar->SetVisualElements(container);
}

void GamePartUIComponent::SetTimeBarValue(float normalized) {
    timeBar->SetValue(normalized);
}

void GamePartUIComponent::SetProgressBarValue(float normalized) {
    progressBar->SetValue(normalized);
}

void GamePartUIComponent::SetLevel(int32_t level) {
    if (level == shownLevel)
        return;
    shownLevel = level;
    UiElements::SetText(levelLabel, language->Texts().Text("hud.level", {{"level", std::to_string(level)}}));
}

// SetLevel skips a number it already shows, so the remembered one is cleared to force the new
// text. Before the first level is shown it is still -1 and nothing is written.
void GamePartUIComponent::Retext() {
    const int32_t level = shownLevel;
    shownLevel = -1;
    if (level >= 0)
        SetLevel(level);
}

void GamePartUIComponent::SetTimeLeft(float seconds) {
    // Before a level's limit is set the division elsewhere gives no number; show 0 then.
    const float left = std::isnan(seconds) ? 0.0f : std::max(0.0f, seconds);
    // Rounding up keeps a second on the clock until it is fully spent: 9.2 reads 10, 0.1 reads 1,
    // and 0 appears only when no time is left.
    const auto whole = static_cast<int32_t>(std::ceil(left));
    // Everything below runs once per change of the whole second, however often the method is
    // called; this is what makes the low-time beat come once a second.
    if (whole == shownSeconds)
        return;
    shownSeconds = whole;
    UiElements::SetText(timeLabel, std::to_string(whole));
    const bool low = whole <= timeLowSeconds;
    auto mark = [](UiElement* element, const std::string& className, bool on) {
        if (element && !className.empty())
            element->EnableInClassList(className, on);
    };
    // The class is set both ways, so it also comes off again when the time goes back above the
    // limit.
    mark(timeLabel, timeLowStyleClass, low);
    mark(timeBar->line, timeLowStyleClass, low);
    // At 0 the low-time class stays on, but the seconds no longer beat.
    if (low && whole > 0)
        Swell(timeLabel, timePulse, timePulseScale, timePulseDuration);
}

// The handle is passed by reference so that each label keeps its own running tween: a catch
// restarts the count's swell without touching the clock's. Ease::Pulse brings the scale back
// within the one tween, so no second tween is needed for the return.
void GamePartUIComponent::Swell(UiLabel* label, TweenHandle& running, float scale, float duration,
                                std::function<void()> onComplete) {
    if (!label)
        return;
    Tweens& tweens = Effects::Of(GetEngine()).tweens;
    tweens.Cancel(running);
    running = tweens.UiScale(effects, *label, {1.0f, 1.0f}, {scale, scale},
                             {.duration = duration, .ease = Ease::Pulse, .clock = EffectClock::Real},
                             std::move(onComplete));
}

void GamePartUIComponent::SetFishCount(int32_t current, int32_t max) {
    if (current == shownFishes && max == shownFishesMax)
        return;
    // A catch pops the count; a new level's 0 and the first showing do not.
    const bool caught = shownFishes >= 0 && current > shownFishes && max == shownFishesMax;
    // The old figures are overwritten only after the catch test has compared against them. From 2
    // / 7, a call with 3 and 7 pops, while one with 0 and 9 does not, nor does the first call
    // after -1.
    shownFishes = current;
    shownFishesMax = max;
    UiElements::SetText(fishCountLabel, std::to_string(current) + " / " + std::to_string(max));
    if (caught) {
        // The class goes on with the swell and is taken off by the tween's completion, so the
        // colour lasts as long as the movement.
        UiElements::AddClass(fishCountLabel, fishCountPopStyleClass);
        Swell(fishCountLabel, fishCountPop, fishCountPopScale, fishCountPopDuration,
              [this] { UiElements::RemoveClass(fishCountLabel, fishCountPopStyleClass); });
    }
}

void GamePartUIComponent::ShowTimePenalty(float seconds) {
    if (!timePenaltyLabel || !timeLabel)
        return;
    const float whole = std::round(seconds);
    char number[24];
    // A value within 0.05 of a whole number is written without a decimal: 3.02 reads 3, while 2.5
    // reads 2.5.
    if (std::fabs(seconds - whole) < 0.05f)
        std::snprintf(number, sizeof number, "%d", static_cast<int>(whole));
    else
        std::snprintf(number, sizeof number, "%.1f", static_cast<double>(seconds));
    UiElements::SetText(timePenaltyLabel, language->Texts().Text("hud.timePenalty", {{"seconds", number}}));
    // Just under the clock's seconds, in the coordinates of the part that holds both.
    const UiRect clock = timeLabel->VisualRect();
    const UiRect part = container ? container->VisualRect() : UiRect{};
    // Left and top count from the container, so its corner is subtracted: a clock at x 300 in a
    // part at x 40 gives a left of 260.
    timePenaltyLabel->SetLeft(UiLength::Px(clock.x - part.x));
    timePenaltyLabel->SetTop(UiLength::Px(clock.Bottom() - part.y));
    UiElements::SetDisplayed(timePenaltyLabel, true);
    Tweens& tweens = Effects::Of(GetEngine()).tweens;
    // Both old tweens must go before new ones start. A fade left running would write the opacity
    // alongside the new one and, on finishing, hide the label while the second penalty still
    // floats.
    tweens.Cancel(penaltyDrift);
    tweens.Cancel(penaltyFade);
    const TweenSpec spec{.duration = timePenaltyDuration, .ease = Ease::OutCubic, .clock = EffectClock::Real};
    penaltyDrift =
        tweens.UiTranslate(effects, *timePenaltyLabel, {0.0f, 0.0f}, {0.0f, timePenaltyDrift}, spec);
    // It lasts as long as the drift, so the label is hidden just as the movement ends.
    penaltyFade =
        tweens.UiOpacity(effects, *timePenaltyLabel, 1.0f, 0.0f,
                         {.duration = timePenaltyDuration, .ease = Ease::InQuad, .clock = EffectClock::Real},
                         [this] { UiElements::SetDisplayed(timePenaltyLabel, false); });
}

void GamePartUIComponent::CelebrateWin() {
    // Without a goal above 0 there is nothing to fill, and the share worked out below would divide
    // by zero.
    if (celebratingWin || shownFishesMax <= 0)
        return;
    celebratingWin = true;
    // Only the label changes here; shownFishes keeps the last count, which the bar's starting
    // point is read from below.
    UiElements::SetText(fishCountLabel,
                        std::to_string(shownFishesMax) + " / " + std::to_string(shownFishesMax));
    UiElements::AddClass(fishCountLabel, fishCountPopStyleClass);
    // No completion is passed, unlike for a catch, so the pop class stays on the count until
    // EndWin removes it.
    Swell(fishCountLabel, fishCountPop, fishCountPopScale, 2.0f * fishCountPopDuration);
    // The bar goes on from the share last counted. With 5 of 8 it starts at 0.625, and at k = 0.5
    // it stands at 0.8125. The flash waits for this tween to complete.
    const float from = static_cast<float>(std::max(shownFishes, 0)) / static_cast<float>(shownFishesMax);
    Effects::Of(GetEngine())
        .tweens.Start(
            effects, {.duration = 0.3f, .ease = Ease::OutCubic, .clock = EffectClock::Real},
            [this, from](float k) { progressBar->SetValue(from + (1.0f - from) * k); },
            [this] { FlashFishBar(); });
}

void GamePartUIComponent::FlashFishBar() {
    UiElement* line = progressBar->line;
    if (!line)
        return;
    // Any inline colour is removed before the style is read, so base is the bar's own colour and
    // not one left by a flash.
    line->ClearInlineStyle(UiProperty::BackgroundColor);
    const Rgba base = line->TargetStyle().backgroundColor;
    Effects& fx = Effects::Of(GetEngine());
    // The lambdas hold line, base and the flash colour by value, because they run after this
    // method has returned and its locals are gone.
    fx.tweens.Start(
        effects,
        {.duration = 0.12f, .ease = Ease::InOutQuad, .repeat = 5, .yoyo = true, .clock = EffectClock::Real},
        [line, base, flash = winFlashColor](float k) {
            // Each channel is blended in a straight line: k = 0 gives base, k = 1 gives the flash
            // colour, and halfway between 0.2 and 1.0 is 0.6.
            line->SetBackgroundColor({base.r + (flash.r - base.r) * k, base.g + (flash.g - base.g) * k,
                                      base.b + (flash.b - base.b) * k, base.a + (flash.a - base.a) * k});
        },
        [line] { line->ClearInlineStyle(UiProperty::BackgroundColor); });
    // The bursts are placed in the world, so the layout points, first the middle of the bar's
    // right edge and then the centre of the count, are converted through the camera.
    const UiRect bar = line->VisualRect();
    const Vec2 end{bar.x + bar.width, bar.y + 0.5f * bar.height};
    fx.particles.Burst(winSparkleEffect, Effects::UiToWorld(GetCamera(), end));
    if (fishCountLabel) {
        const UiRect count = fishCountLabel->VisualRect();
        fx.particles.Burst(
            winSparkleEffect,
            Effects::UiToWorld(GetCamera(), {count.x + 0.5f * count.width, count.y + 0.5f * count.height}));
    }
}

void GamePartUIComponent::EndWin() {
    if (!celebratingWin)
        return;
    celebratingWin = false;
    // This owner is the one passed to each tween the panel starts, the clock's and the penalty's
    // included. It is released before the inline values are cleared, so that a win tween cannot
    // write them again afterwards.
    effects.Release();
    UiElements::RemoveClass(fishCountLabel, fishCountPopStyleClass);
    if (fishCountLabel)
        fishCountLabel->ClearInlineStyle(UiProperty::Scale);
    if (progressBar->line)
        progressBar->line->ClearInlineStyle(UiProperty::BackgroundColor);
    // The next figures show as they are, without a pop.
    shownFishes = -1;
    shownFishesMax = -1;
}

void GamePartUIComponent::SetDisplayStyleFlex() {
    UiElements::SetDisplayed(container, true);
}

void GamePartUIComponent::SetDisplayStyleNone() {
    UiElements::SetDisplayed(container, false);
}

// The class marks the state before the animation: taking it off lets the two parts move to their
// normal style.
void GamePartUIComponent::StartShowAnimation() {
    UiElements::RemoveClass(pauseAndTimeBar, showAnimationStyleClass);
    UiElements::RemoveClass(seaStarAndProgressBar, showAnimationStyleClass);
}

// Puts the class back, so that the next StartShowAnimation has something to remove.
void GamePartUIComponent::ResetShowAnimation() {
    UiElements::AddClass(pauseAndTimeBar, showAnimationStyleClass);
    UiElements::AddClass(seaStarAndProgressBar, showAnimationStyleClass);
}

} // namespace reelbay
