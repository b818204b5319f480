/*
 * Works out the rod tip each frame from the skeleton's anchor bone, shares it through the sea
 * state's anchorPosition and moves the rope to it. The hook is then set on the rope's end node.
 */
#include "ui/levelmap/MainMenuFRod.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/SceneObject.h"
#include "game/session/GameState.h"
#include "game/shared/SeaState.h"

namespace reelbay {

void MainMenuFRod::Update() {
    setHookPosition();
}

void MainMenuFRod::setHookPosition() {
    SeaState& sea = SeaOf(GetEngine());
    if (!skeletonAnimation)
        return;
    // The bone is scaled and moved by the object's own scale and position, not rotated.
    const Vec2 bone = skeletonAnimation->BonePosition(kAnchorBone);
    const SceneObject& self = Object();
    const Vec3 position = self.Position();
    const Vec3 scale = self.LocalScale();
    Vec2 offset;
    const int boat = controller ? controller->SelectedBoatIndex() : 0;
    if (boat >= 0 && boat < static_cast<int>(hooksOffset.size()))
        offset = hooksOffset[static_cast<size_t>(boat)];
    // The boat's offset is added after scaling, so it is in world units: bone x 2, scale 0.5,
    // position 3 and offset 0.1 give 4.1.
    sea.anchorPosition = {bone.x * scale.x + position.x + offset.x, bone.y * scale.y + position.y + offset.y};
    if (rope)
        rope->SetPosition({sea.anchorPosition.x, sea.anchorPosition.y, -1.0f});
    if (hook && endNode)
        hook->SetPosition(endNode->Position());
}

} // namespace reelbay
