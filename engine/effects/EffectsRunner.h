#pragma once

#include "engine/core/Renderer.h"

namespace reelbay {

class Effects;

// The component that moves an engine's effects on and draws its particles (Effects::Of puts
// it into the scene; nothing else needs to create one).
class EffectsRunner : public Renderer {
public:
    explicit EffectsRunner(Effects& effects);
    Bounds2 WorldBounds() const override;
    void CollectDraw(DrawList& out, int layerIndex) const override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Effects& effects;
};

} // namespace reelbay
