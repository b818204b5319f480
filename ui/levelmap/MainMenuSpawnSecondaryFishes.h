#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

#include <vector>

namespace reelbay {

// Holds the templates of the other creatures behind the menus; the scene places them.
class MainMenuSpawnSecondaryFishes : public Component {
public:
    std::vector<const Template*> Secondary;
};

} // namespace reelbay
