/*
 * Each late frame works out whether the fish now being thrown is a kind the album still lacks,
 * switches the badge's display only when that answer changes, and while it shows keeps the badge
 * centred on a point above the paw.
 */
#include "ui/album/NewCatchBadge.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/effects/Effects.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLayout.h"
#include "game/album/FishAlbum.h"
#include "game/angler/AnglerState.h"
#include "game/shared/SessionState.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

namespace {

// Both ends count: 1 and 20 pass, 0 and 21 do not. The test runs before IsNew, so the album is
// asked only about these numbers.
bool IsFishKind(int fishType) {
    return fishType >= 1 && fishType <= 20;
}

} // namespace

void NewCatchBadge::OnEnable() {
    badge = UiElements::Find(&uiDocument->RootVisualElement(), badgeName, "NewCatchBadge");
}

void NewCatchBadge::LateUpdate() {
    const AnglerState& angler = AnglerOf(GetEngine());
    const UIStates state = SessionOf(GetEngine()).uiState;
    const bool show = badge && (state == UIStates::Game || state == UIStates::Win) &&
                      IsFishKind(angler.fishType) && album->IsNew(angler.fishType) &&
                      angler.BearThrowsToBucket();
    if (show != shown)
        badge->SetDisplay(show ? UiDisplay::Flex : UiDisplay::None);
    shown = show;
    if (!show)
        return;
    const Camera& camera = GetEngine().GetCamera();
    const Vec2 at =
        Effects::WorldToUi(camera, {angler.throwBonePosition.x, angler.throwBonePosition.y + heightAbove});
    // The badge is placed inside the root, which the safe area may move off the screen's corner.
    const UiRect root = uiDocument->Layout().Root().Box();
    const UiRect own = badge->Box();
    // Half the badge's own size comes off so that its centre, not its corner, lands on the point:
    // at.x 500, root.x 20 and width 100 give a left of 430.
    badge->SetLeft(UiLength::Px(at.x - root.x - own.width / 2.0f));
    badge->SetTop(UiLength::Px(at.y - root.y - own.height / 2.0f));
}

} // namespace reelbay
