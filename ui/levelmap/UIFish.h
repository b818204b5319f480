#pragma once

#include "engine/core/Component.h"

namespace reelbay {

// Marks a fish picture of the menus with its kind.
class UIFish : public Component {
public:
    enum class sceneUIFishType {
        Small1 = 1,
        Small2 = 2,
        Small3 = 3,
        Small4 = 4,
        Medium1 = 5,
        Medium2 = 6,
        Medium3 = 7,
        Medium4 = 8,
        Big1 = 9,
        Big2 = 10,
        Big3 = 11,
        Big4 = 12,
    };

    sceneUIFishType UIFishType = sceneUIFishType::Small1;
};

} // namespace reelbay
