/*
 * Builds the small star sprites under a level's node and keeps their images in step with the best
 * results. Update compares revision numbers, so the badges are gone through again only after the
 * record has changed.
 */
#include "ui/levelmap/LevelStarBadges.h"

#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "game/state/LevelStars.h"

namespace reelbay {

LevelStarBadges::Badges LevelStarBadges::AddTo(Engine& engine, SceneObject& star, int sortingOrder) {
    constexpr float kStep = 0.2f, kBelow = -0.38f, kSag = 0.04f, kSize = 0.2f;
    Badges made{};
    for (size_t i = 0; i < kStars; ++i) {
        SceneObject& badge = engine.CreateObject("StarBadge" + std::to_string(i + 1), &star);
        const float x = kStep * (static_cast<float>(i) - 1.0f);
        // The middle one a little lower and larger: a small smile of stars.
        const bool middle = i == 1;
        // The three sit at x -0.2, 0 and 0.2. The middle one hangs at -0.42 instead of -0.38 and
        // is 0.23 in size instead of 0.2.
        badge.SetLocalPosition({x, kBelow - (middle ? kSag : 0.0f), 0.0f});
        auto& sprite = badge.AddComponent<SpriteRenderer>();
        sprite.size = middle ? Vec2{kSize * 1.15f, kSize * 1.15f} : Vec2{kSize, kSize};
        sprite.SetSortingOrder(sortingOrder);
        // Stays hidden until Dress finds a best result above 0 for the level.
        sprite.SetEnabled(false);
        made[i] = &sprite;
    }
    return made;
}

void LevelStarBadges::Start() {
    Dress();
}

void LevelStarBadges::Update() {
    if (levelStars && levelStars->Revision() != shownRevision)
        Dress();
}

void LevelStarBadges::Dress() {
    if (!levelStars)
        return;
    shownRevision = levelStars->Revision();
    for (size_t level = 1; level <= badges.size(); ++level) {
        const int best = levelStars->Best(static_cast<int>(level));
        for (size_t i = 0; i < kStars; ++i) {
            SpriteRenderer* sprite = badges[level - 1][i].Get();
            if (!sprite)
                continue;
            sprite->SetEnabled(best > 0);
            // A best of 2 gives the earned image to badges 0 and 1 and the missing one to badge 2.
            sprite->image = static_cast<int>(i) < best ? earnedImage : missingImage;
        }
    }
}

} // namespace reelbay
