#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vec3.h"

#include <vector>

namespace reelbay {

class CameraWorldspaceCoordinates;
class SceneObject;
class Template;

// Lays out the line of spawn points across the sea and places four creatures (five on even
// levels) from fixed groups of template slots. Starts before the fish spawner, which takes
// the points left over.
class SpawnSecondary : public Component {
public:
    static constexpr int kMinSlots = 14;
    static constexpr int kPointCount = 10;
    static constexpr int kExecutionOrder = -20;

    SpawnSecondary() { executionOrder = kExecutionOrder; }

    CameraWorldspaceCoordinates* cameraWorldspaceCoordinates = nullptr;
    std::vector<const Template*> Secondary;
    std::vector<ObjectRef> SecondaryList;
    float xBorder = 0.0f;
    float yBorder = 0.0f;
    float xStep = 0.0f;
    float yStep = 0.0f;

    int getRandomPosition();
    int getRandomFish(int a, int b, int c);
    int getRandomFish(int a, int b, int c, int d);
    void createSecondary();

protected:
    void Awake() override;
    void Start() override;

private:
    void Place(int slot, bool turnLeft, bool keepRotation);
};

} // namespace reelbay
