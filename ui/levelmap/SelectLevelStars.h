#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vec3.h"

#include <string>
#include <vector>

namespace reelbay {

class SceneObject;

// The level stars of the map, one per level. Stars the player has reached are opaque, the
// others half transparent; the star positions are published for the map bear.
//
// A star's picture (with its number) may sit on a child of the star object, its face: then
// the three kinds of star look plainly different (done, current, locked), and the current
// one's face floats above the map bear's boat, which sits on the star itself. The star's tap
// circle follows its face.
class SelectLevelStars : public Component {
public:
    // Designer-set: one star per level, in level order (index 0 = level 1).
    std::vector<ObjectRef> stars;
    // The face picture of each kind; an empty name keeps the picture the star has.
    std::string doneStarImage;
    std::string currentStarImage;
    std::string lockedStarImage;
    // Side length of the current star's face picture, and how far above its star it floats.
    float currentStarSize = 0.75f;
    float currentStarOffset = 0.0f;
    // The current star's face draws in front of the map bear; its number one order above.
    int currentStarSortingOrder = 6;

    void setStarsState();

protected:
    void Start() override;
    void Update() override;

private:
    void Dress(SceneObject& star, int level, int maxLevel);

    // The faces' own size and sorting order and the stars' tap radius, read from the first star.
    float faceSize = 0.0f;
    int faceSortingOrder = 0;
    float tapRadius = 0.0f;
};

} // namespace reelbay
