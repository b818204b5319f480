#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/effects/EffectOwner.h"
#include "engine/math/Vec3.h"

namespace reelbay {

class CameraWorldspaceCoordinates;
class Renderer;
class SceneObject;
class SpriteRenderer;

// The hint on the level map: a pointing hand pulses over the map bear now and then, and an
// arrow at the screen edge shows the way when the bear is scrolled out of view.
class BearTip : public Component {
public:
    // Designer-set.
    CameraWorldspaceCoordinates* cameraWorldspaceCoordinates = nullptr;
    ObjectRef hand;
    ObjectRef arrow;
    ComponentRef<SpriteRenderer> arrowRenderer;
    ObjectRef bearTransform;
    ComponentRef<Renderer> bearRenderer;

    // Computed: a hint sequence is running.
    bool hasTip = false;

    bool IsBearVisible() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    TimedSequence ShowTips();
    // One pulse frame: the hand over the bear, the arrow at the edge when the bear is away.
    void Place(const Vec3& scale);

    EffectOwner effects;
};

} // namespace reelbay
