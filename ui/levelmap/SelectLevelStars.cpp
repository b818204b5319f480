/*
 * Brings the map's stars in line with the highest reached level, at the start and again whenever
 * MapState's isLevelUpdated flag is raised. Each pass clears the flag, publishes the star
 * positions, measures the first star if that is still to be done, and then dresses the stars one
 * by one. The measuring has to come before the dressing, which overwrites the very sizes and
 * radius it reads.
 */
#include "ui/levelmap/SelectLevelStars.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/Collider.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "game/session/GameState.h"
#include "game/session/MapState.h"
#include "game/shared/SessionState.h"

namespace reelbay {

namespace {

// The face: the first child that carries the picture, else the star object itself.
SceneObject& Face(SceneObject& star) {
    for (SceneObject* child : star.Children())
        if (child->GetComponent<SpriteRenderer>())
            return *child;
    return star;
}

// The face must carry a SpriteRenderer, since it is used unchecked; Dress returns before this call
// for a star without a face child. A face at order 6 puts its number at 7.
void SetSortingOrder(SceneObject& face, int order) {
    face.GetComponent<SpriteRenderer>()->SetSortingOrder(order);
    for (SceneObject* child : face.Children())
        if (auto* sprite = child->GetComponent<SpriteRenderer>())
            sprite->SetSortingOrder(order + 1);
}

// Replaces the whole colour, not just the alpha, and goes down through all descendants.
void Tint(SceneObject& object, float alpha) {
    const Rgba white{1.0f, 1.0f, 1.0f, alpha};
    if (auto* sprite = object.GetComponent<SpriteRenderer>())
        sprite->color = white;
    else if (auto* skeleton = object.GetComponent<SkeletonAnimator>())
        skeleton->color = white;
    // The number on the face fades with it.
    for (SceneObject* child : object.Children())
        Tint(*child, alpha);
}

} // namespace

void SelectLevelStars::Start() {
    setStarsState();
}

void SelectLevelStars::Update() {
    MapState& mapState = MapOf(GetEngine());
    if (mapState.isLevelUpdated)
        setStarsState();
}

void SelectLevelStars::setStarsState() {
    SessionState& session = SessionOf(GetEngine());
    MapState& mapState = MapOf(GetEngine());
    mapState.isLevelUpdated = false;
    mapState.starPositions.clear();
    // An empty slot still gets an entry, so that index i keeps meaning level i + 1.
    for (const ObjectRef& star : stars)
        mapState.starPositions.push_back(star ? star->Position() : Vec3{});
    if (faceSize <= 0.0f && !stars.empty() && stars.front()) {
        if (auto* sprite = Face(*stars.front()).GetComponent<SpriteRenderer>()) {
            faceSize = sprite->size.x;
            faceSortingOrder = sprite->SortingOrder();
        }
        if (auto* collider = stars.front()->GetComponent<CircleCollider>())
            tapRadius = collider->radius;
    }
    const int maxLevel = session.maxLevel;
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i])
            Dress(*stars[i], static_cast<int>(i) + 1, maxLevel);
}

// With maxLevel 5, stars 1 to 4 are done, 5 is current and 6 onward are locked.
void SelectLevelStars::Dress(SceneObject& star, int level, int maxLevel) {
    Tint(star, level <= maxLevel ? 1.0f : 0.5f);
    SceneObject& face = Face(star);
    if (&face == &star)
        return;
    auto* sprite = face.GetComponent<SpriteRenderer>();
    const bool current = level == maxLevel;
    const std::string& image = current            ? currentStarImage
                               : level < maxLevel ? doneStarImage
                                                  : lockedStarImage;
    if (!image.empty())
        sprite->image = image;
    const float side = current ? currentStarSize : faceSize;
    // Without a measured size the other stars could not be given their own size back, so sizes and
    // orders stay untouched.
    if (faceSize > 0.0f) {
        sprite->size = {side, side};
        SetSortingOrder(face, current ? currentStarSortingOrder : faceSortingOrder);
    }
    // The map bear's boat sits on the current star: its face floats just above the boat, and
    // a tap on the face is a tap on the star.
    const float lift = current ? currentStarOffset : 0.0f;
    face.SetLocalPosition({0.0f, lift, face.LocalPosition().z});
    if (auto* collider = star.GetComponent<CircleCollider>()) {
        collider->offset = {0.0f, lift};
        // Scaled from the measured radius, not the present one, so repeated passes do not
        // compound: radius 0.3 with a face of 0.5 grown to 0.75 gives 0.45.
        if (faceSize > 0.0f && tapRadius > 0.0f)
            collider->radius = tapRadius * side / faceSize;
    }
}

} // namespace reelbay
