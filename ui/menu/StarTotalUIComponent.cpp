/*
 * Keeps the star total and the replay invitation on the map's menu current by polling. Start looks
 * the elements up once; Update runs each frame but rewrites the texts only when the revision of
 * levelStars differs from the one last drawn.
 */
#include "ui/menu/StarTotalUIComponent.h"

#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLabel.h"
#include "game/state/LanguageSetting.h"
#include "game/state/LevelStars.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void StarTotalUIComponent::Start() {
    UiElement* root = &uiDocument->RootVisualElement();
    totalLabel = UiElements::FindLabel(root, totalLabelName, "StarTotalUIComponent");
    invite = UiElements::Find(root, inviteName, "StarTotalUIComponent");
    inviteLabel = UiElements::FindLabel(invite, inviteLabelName, "StarTotalUIComponent");
}

void StarTotalUIComponent::Update() {
    // shownOnce forces the first draw even when the revision equals the initial shownRevision of
    // 0. Retext clears it, which gets a redraw although no star has changed.
    if (!levelStars || (shownOnce && levelStars->Revision() == shownRevision))
        return;
    shownOnce = true;
    shownRevision = levelStars->Revision();
    const int total = levelStars->Total();
    const int most = levelStars->MostStars();
    UiElements::SetText(totalLabel, std::to_string(total));
    const bool invites = levelStars->AllLevelsDone();
    UiElements::SetDisplayed(invite, invites);
    // With 57 stars of 60 the line counts 3; at 60 of 60 it switches to the other text.
    if (invites)
        UiElements::SetText(inviteLabel, total < most
                                             ? language->Texts().Count("map.starsToWin", most - total)
                                             : language->Texts().Text("map.everyStar"));
}

} // namespace reelbay
