#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vec2.h"

namespace reelbay {

class SceneObject;
class SkeletonAnimator;

// A line driven by the physics step rather than by the rod: it pins the rope sprite to the
// rod tip of a skeleton and moves the hook's body to the rope's end node.
class Rope : public Component {
public:
    // Designer references.
    ComponentRef<SkeletonAnimator> skAnimation; // bone "anchor" is the rod tip
    ObjectRef rope;
    ObjectRef hook;
    ObjectRef node;          // the rope's end node
    ObjectRef rigidBodyHook; // the hook's body

    // Published: the rod tip and the hook's body.
    Vec2 anchor{};
    Vec2 hookPos{};

    void translation();

protected:
    void Awake() override;
    // The physics step runs once a frame, just before the updates.
    void Update() override { translation(); }

private:
    void getAnchor();
};

} // namespace reelbay
