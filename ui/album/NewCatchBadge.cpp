#include "ui/album/NewCatchBadge.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLayout.h"
#include "game/album/FishAlbum.h"
#include "game/angler/AnglerState.h"
#include "game/session/SessionState.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

namespace {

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
    const Vec3 screen =
        camera.WorldToScreen({angler.throwBonePosition.x, angler.throwBonePosition.y + heightAbove, 0.0f});
    const UiRect root = uiDocument->Layout().Root().Box();
    const UiRect own = badge->Box();
    const float x = screen.x / static_cast<float>(camera.PixelWidth()) * root.width;
    const float y = (1.0f - screen.y / static_cast<float>(camera.PixelHeight())) * root.height;
    badge->SetLeft(UiLength::Px(x - own.width / 2.0f));
    badge->SetTop(UiLength::Px(y - own.height / 2.0f));
}

} // namespace reelbay
