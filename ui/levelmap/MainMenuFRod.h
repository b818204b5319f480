#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vec2.h"

#include <vector>

namespace reelbay {

class GameState;
class SceneObject;
class SkeletonAnimator;

// The menu bear's rod: keeps the rope's origin at the rod tip and the hook at the rope's end,
// frame by frame as the bear's skeleton moves. Nothing can be caught here.
class MainMenuFRod : public Component {
public:
    static constexpr const char* kAnchorBone = "anchor";

    // Designer-set.
    ComponentRef<SkeletonAnimator> skeletonAnimation;
    ObjectRef hook;
    ObjectRef rope;
    ObjectRef endNode;
    ComponentRef<GameState> controller;
    std::vector<Vec2> hooksOffset; // from the anchor bone to the rod tip, one per boat

    void setHookPosition();

protected:
    void Update() override;
};

} // namespace reelbay
