#include "game/angler/Bear.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/SceneObject.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/Skin.h"

namespace reelbay {

void Bear::ResetStatics() {
    bearAnimation = nullptr;
    bearState = bearStates::Waiting;
    animation.reset();
    bearDirection = {};
    bearPosition = {};
}

void Bear::OnEnable() {
    bearAnimation = Object().GetComponent<SkeletonAnimator>();
    UpdateBearSkin();
}

void Bear::UpdateBearSkin() {
    if (!bearAnimation)
        return;
    bearAnimation->AnimationState().ClearTracks();
    const Character* character = charactersShopItems->SelectedCharacter();
    const Skin* skin = character ? character->SelectedSkin() : nullptr;
    bearAnimation->SetSkeletonData(skin ? skin->SkeletonDataAsset() : nullptr);
    bearAnimation->Initialize(true);
}

} // namespace reelbay
