#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

#include <optional>
#include <vector>

namespace reelbay {

class SceneObject;
class Template;

// The backdrop behind the shop and the coin window: at most one instance, a child of this
// object. The right-arrow key steps through the backdrops while one is shown (a designer aid).
class SwitchBackground : public Component {
public:
    std::vector<const Template*> backgroundPrefabs;
    std::optional<int> currentBackgroundIndex;
    ObjectRef currentBackground;

    void SwitchTo(int index);
    void DestroyCurrentBackground();

protected:
    void Update() override;
};

} // namespace reelbay
