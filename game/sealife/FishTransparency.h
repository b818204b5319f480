#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

#include <vector>

namespace reelbay {

class SpriteRenderer;

// Makes small sprites see-through in proportion to their width, so tiny fish in the back
// of a scene read as far away; sprites 0.8 units wide or more stay opaque.
class FishTransparency : public Component {
public:
    std::vector<ComponentRef<SpriteRenderer>> spriteRenderers;

protected:
    void Start() override;
};

} // namespace reelbay
