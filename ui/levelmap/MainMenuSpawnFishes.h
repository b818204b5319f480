#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

#include <vector>

namespace reelbay {

// Holds the templates of the fish that swim behind the menus; the scene places them.
class MainMenuSpawnFishes : public Component {
public:
    std::vector<const Template*> Fishes;
};

} // namespace reelbay
