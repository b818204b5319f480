#include "game/angler/Rope.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/SceneObject.h"

namespace reelbay {

void Rope::Awake() {
    Require(skAnimation, "skAnimation");
    Require(rope, "rope");
    Require(node, "node");
    Require(rigidBodyHook, "rigidBodyHook");
}

void Rope::translation() {
    getAnchor();
    rope->SetPosition({anchor.x, anchor.y, 2});
    const Vec3 end = node->Position();
    const Vec3 body = rigidBodyHook->Position();
    rigidBodyHook->SetPosition({end.x, end.y, body.z});
    hookPos = {end.x, end.y};
}

void Rope::getAnchor() {
    // Only the y takes the object's position into account, and neither takes its scale.
    const Vec2 bone = skAnimation->BonePosition("anchor");
    anchor = {bone.x, bone.y + Object().Position().y};
}

} // namespace reelbay
