/*
 * Fills the win panel's stars by a timed sequence and, for a finale, dresses the frame and runs a
 * second sequence of confetti beside it. SetVisualElements comes first: it looks up the elements
 * that the rest works on and ends in Hide, which is also the reset that Show begins with. Both
 * sequences belong to the component and the pop tweens to its effect owner, so Hide can end
 * everything at once. The language setting must be in place before any of this, as Hide writes the
 * ordinary title from it.
 */
#include "ui/game/WinStarsUIComponent.h"

#include "engine/core/Engine.h"
#include "engine/effects/Effects.h"
#include "engine/ui/UiLabel.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/state/LanguageSetting.h"
#include "game/state/LevelStars.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

namespace {

Vec2 Centre(const UiRect& r) {
    return {r.x + 0.5f * r.width, r.y + 0.5f * r.height};
}

} // namespace

void WinStarsUIComponent::SetVisualElements(UiElement* winFrame) {
    frame = winFrame;
    for (size_t i = 0; i < kStars; ++i)
        stars[i] = UiElements::Find(winFrame, starNames[i], "WinStarsUIComponent");
    titleLabel = UiElements::FindLabel(winFrame, titleLabelName, "WinStarsUIComponent");
    finaleTotal = UiElements::Find(winFrame, finaleTotalName, "WinStarsUIComponent");
    finaleTotalLabel = UiElements::FindLabel(winFrame, finaleTotalLabelName, "WinStarsUIComponent");
    Hide();
}

void WinStarsUIComponent::Show() {
    // Showing twice in a row must not leave two fill sequences running, which would count the
    // stars double.
    Hide();
    if (!levelStars)
        return;
    const LevelStars::Win& win = levelStars->LastWin();
    StartSequence(FillStars(win.stars));
    if (!win.isFinale)
        return;
    finaleShowing = true;
    UiElements::AddClass(frame, finaleStyleClass);
    UiElements::SetText(titleLabel, language->Texts().Count("finale.title", win.level));
    UiElements::SetText(finaleTotalLabel, std::to_string(levelStars->Total()) + " / " +
                                              std::to_string(levelStars->MostStars()));
    UiElements::SetDisplayed(finaleTotal, true);
    StartSequence(FinaleConfetti());
}

void WinStarsUIComponent::Hide() {
    StopAllSequences();
    effects.Release();
    filled = 0;
    for (UiElement* star : stars) {
        UiElements::RemoveClass(star, earnedStyleClass);
        // A pop cut short could leave the star at an in-between scale, so the inline value is
        // dropped.
        if (star)
            star->ClearInlineStyle(UiProperty::Scale);
    }
    finaleShowing = false;
    UiElements::RemoveClass(frame, finaleStyleClass);
    UiElements::SetText(titleLabel, language->Texts().Text("result.win"));
    UiElements::SetDisplayed(finaleTotal, false);
}

TimedSequence WinStarsUIComponent::FillStars(int earned) {
    // Real time: the panel shows while the game stands still.
    co_await Wait::RealSeconds(firstStarDelay);
    // With the default delays and two stars earned, the first fills at 0.6 s and the second at 1.0
    // s. Zero earned fills none, and a number above kStars stops at the last star.
    for (size_t i = 0; i < kStars && static_cast<int>(i) < earned; ++i) {
        Fill(i);
        if (static_cast<int>(i) + 1 < earned)
            co_await Wait::RealSeconds(starInterval);
    }
}

void WinStarsUIComponent::Fill(size_t index) {
    UiElement* star = stars[index];
    // Counted before the null check, so FilledStars follows the win even when a star's element was
    // not found.
    ++filled;
    UiElements::AddClass(star, earnedStyleClass);
    if (audioPlaySoundGameEvent && starSounds[index])
        audioPlaySoundGameEvent->Raise(starSounds[index]);
    if (!star)
        return;
    Effects& fx = Effects::Of(GetEngine());
    fx.tweens.UiScale(effects, *star, {1.6f, 1.6f}, {1.0f, 1.0f},
                      {.duration = 0.35f, .ease = Ease::OutBack, .clock = EffectClock::Real});
    fx.particles.Burst(sparkleEffect, Effects::UiToWorld(GetCamera(), Centre(star->Box())));
}

TimedSequence WinStarsUIComponent::FinaleConfetti() {
    // Endless by design of the loop: it runs until Hide stops the sequences. The frame's box is
    // read again for each burst, so the confetti follows the panel if it moves.
    for (int burst = 0;; ++burst) {
        // From the panel's corners in turn, and now and then from the middle.
        const UiRect panel = frame ? frame->Box() : UiRect{};
        // For a panel at x 100 and 400 wide, the bursts come at 140, 460 and 300, then at 140
        // again.
        const float x = burst % 3 == 2   ? panel.x + 0.5f * panel.width
                        : burst % 3 == 0 ? panel.x + 40.0f
                                         : panel.x + panel.width - 40.0f;
        Effects::Of(GetEngine())
            .particles.Burst(finaleConfettiEffect, Effects::UiToWorld(GetCamera(), {x, panel.y}),
                             {.angleOffset = burst % 3 == 0   ? -25.0f
                                             : burst % 3 == 1 ? 25.0f
                                                              : 0.0f});
        co_await Wait::RealSeconds(finaleConfettiInterval);
    }
}

} // namespace reelbay
