#include "ui/levelmap/SelectLevelStars.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "game/session/GameState.h"

namespace reelbay {

namespace {

void Tint(SceneObject& star, float alpha) {
    const Rgba white{1.0f, 1.0f, 1.0f, alpha};
    if (auto* sprite = star.GetComponent<SpriteRenderer>())
        sprite->color = white;
    else if (auto* skeleton = star.GetComponent<SkeletonAnimator>())
        skeleton->color = white;
}

} // namespace

void SelectLevelStars::Start() {
    setStarsState();
}

void SelectLevelStars::Update() {
    if (isLevelUpdated)
        setStarsState();
}

void SelectLevelStars::setStarsState() {
    isLevelUpdated = false;
    starPositions.clear();
    for (SceneObject* star : stars)
        starPositions.push_back(star ? star->Position() : Vec3{});
    for (SceneObject* star : stars)
        if (star)
            Tint(*star, 0.5f);
    const int reached = GameState::maxLevel;
    for (int i = 0; i < reached && i < static_cast<int>(stars.size()); ++i)
        if (stars[static_cast<size_t>(i)])
            Tint(*stars[static_cast<size_t>(i)], 1.0f);
}

} // namespace reelbay
