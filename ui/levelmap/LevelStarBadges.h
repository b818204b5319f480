#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

#include <array>
#include <string>
#include <vector>

namespace reelbay {

class Engine;
class LevelStars;
class SceneObject;
class SpriteRenderer;

// The best stars of each level won, as three small stars under its node on the map: gold for
// each star earned, pale for the ones still to earn. A level never won shows none.
class LevelStarBadges : public Component {
public:
    static constexpr size_t kStars = 3;
    using Badges = std::array<ComponentRef<SpriteRenderer>, kStars>;

    // Designer-set.
    const LevelStars* levelStars = nullptr;
    std::string earnedImage = "ui_star";
    std::string missingImage = "ui_star_empty";
    // One entry per level, in level order (index 0 = level 1).
    std::vector<Badges> badges;

    // Puts the three badges of a level under its star node; they sit in a shallow arc below it.
    static Badges AddTo(Engine& engine, SceneObject& star, int sortingOrder);

protected:
    void Start() override;
    void Update() override;

private:
    void Dress();

    unsigned shownRevision = 0;
};

} // namespace reelbay
