/*
 * Shows the goal card, the tapping hand and the hint line at the start of a level by polling
 * levelIntro each frame. Start finds the elements and hides them. Update calls Begin when the
 * count of level starts changes, then takes each element away as its own condition is met. The
 * shown flags go with the style class through SetShown, so each element is hidden once.
 */
#include "ui/game/LevelIntroUIComponent.h"

#include "engine/core/Engine.h"
#include "engine/effects/Effects.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLabel.h"
#include "game/session/LevelIntro.h"
#include "game/shared/SessionState.h"
#include "game/state/LanguageSetting.h"
#include "ui/menu/UiElements.h"

#include <cmath>

namespace reelbay {

void LevelIntroUIComponent::Start() {
    UiElement* root = &uiDocument->RootVisualElement();
    goalCard = UiElements::Find(root, goalCardName, "LevelIntroUIComponent");
    goalLevelLabel = UiElements::FindLabel(goalCard, goalLevelLabelName, "LevelIntroUIComponent");
    goalFishLabel = UiElements::FindLabel(goalCard, goalFishLabelName, "LevelIntroUIComponent");
    goalTimeLabel = UiElements::FindLabel(goalCard, goalTimeLabelName, "LevelIntroUIComponent");
    hand = UiElements::Find(root, handName, "LevelIntroUIComponent");
    tapLine = UiElements::FindLabel(root, tapLineName, "LevelIntroUIComponent");
    Retext();
    for (UiElement* element : {goalCard, hand, static_cast<UiElement*>(tapLine)})
        UiElements::AddClass(element, hiddenStyleClass);
}

void LevelIntroUIComponent::Begin() {
    // Stored so that Update calls Begin once for each change of the count. It starts at 0, so
    // nothing is shown while the count is still 0.
    shownStart = levelIntro->LevelStarts();
    Retext();
    cardShownAt = GetTime().RealTimeSinceStart();
    SetShown(goalCard, cardShown, true);
    const bool teaching = levelIntro->IsFirstPlay();
    SetShown(hand, handShown, teaching);
    SetShown(tapLine, lineShown, teaching);
    // A level can start again with the hand still tapping; releasing first keeps a second endless
    // tween from joining the first.
    effects.Release();
    if (teaching && hand)
        // The hand taps: down onto the water and up again, on and on.
        Effects::Of(GetEngine())
            .tweens.UiTranslate(effects, *hand, {0.0f, -28.0f}, {0.0f, 0.0f},
                                {.duration = 0.45f,
                                 .ease = Ease::InOutQuad,
                                 .repeat = -1,
                                 .yoyo = true,
                                 .clock = EffectClock::Real});
}

void LevelIntroUIComponent::Retext() {
    const SessionState& session = SessionOf(GetEngine());
    const StringTable& texts = language->Texts();
    UiElements::SetText(tapLine, texts.Text("intro.tapLine"));
    UiElements::SetText(goalLevelLabel,
                        texts.Text("hud.level", {{"level", std::to_string(session.currentLevel)}}));
    UiElements::SetText(goalFishLabel, texts.Count("goal.fish", session.fishesMax));
    // Rounded up to whole seconds, so a limit of 59.5 reads as 60.
    UiElements::SetText(goalTimeLabel,
                        texts.Count("goal.time", static_cast<int64_t>(std::ceil(session.maxGameTime))));
}

void LevelIntroUIComponent::Update() {
    if (!levelIntro)
        return;
    if (levelIntro->LevelStarts() != shownStart)
        Begin();
    // The first play's card waits for the throw; a later level's goes after a moment, or at
    // the throw if that comes sooner.
    const bool thrown = levelIntro->HasThrown();
    // With 2.5 seconds set, a card shown at 10.0 is due to go in the first frame at 12.5 or later.
    // Real time is used, so game time does not matter.
    const bool cardTimeUp = GetTime().RealTimeSinceStart() - cardShownAt >= goalCardSeconds;
    if (cardShown && (thrown || (!levelIntro->IsFirstPlay() && cardTimeUp)))
        SetShown(goalCard, cardShown, false);
    if (handShown && thrown) {
        SetShown(hand, handShown, false);
        // The tween repeats without end, so it has to be stopped along with the hand.
        effects.Release();
    }
    if (lineShown && levelIntro->HasCaught())
        SetShown(tapLine, lineShown, false);
}

void LevelIntroUIComponent::SetShown(UiElement* element, bool& shown, bool show) {
    shown = show;
    if (show)
        UiElements::RemoveClass(element, hiddenStyleClass);
    else
        UiElements::AddClass(element, hiddenStyleClass);
}

} // namespace reelbay
