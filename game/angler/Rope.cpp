#include "game/angler/Rope.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/SceneObject.h"
#include "game/angler/AnglerState.h"

namespace reelbay {

void Rope::translation() {
    AnglerState& angler = AnglerOf(GetEngine());
    getAnchor();
    rope->SetPosition({angler.anchor.x, angler.anchor.y, 2});
    const Vec3 end = node->Position();
    const Vec3 body = rigidBodyHook->Position();
    rigidBodyHook->SetPosition({end.x, end.y, body.z});
    angler.hookPos = {end.x, end.y};
}

void Rope::getAnchor() {
    AnglerState& angler = AnglerOf(GetEngine());
    // Only the y takes the object's position into account, and neither takes its scale.
    const Vec2 bone = skAnimation->BonePosition("anchor");
    angler.anchor = {bone.x, bone.y + Object().Position().y};
}

} // namespace reelbay
