#pragma once

#include "engine/core/Component.h"

#include <deque>
#include <vector>

namespace reelbay {

class CameraWorldspaceCoordinates;
class SceneObject;
class Template;

// Creates the level's fish and releases them one by one, alternately from the right and
// the left, at an interval that shrinks as the levels go up. A released fish that swims in
// schools brings the next few schooling fish of its queue along (each counts as released).
class SpawnFishes : public Component {
public:
    static constexpr int kMinQuantity = 4;
    static constexpr int kMaxActiveForRelease = 12;
    // Where schoolmates keep beside their leader (world units): behind or ahead, above or below.
    static constexpr float kSchoolBehind = 0.7f;
    static constexpr float kSchoolAhead = 0.2f;
    static constexpr float kSchoolSpread = 0.45f;
    // After SpawnSecondary, so the spawn points are laid out when the first fish take theirs.
    static constexpr int kExecutionOrder = -19;

    SpawnFishes() { executionOrder = kExecutionOrder; }

    CameraWorldspaceCoordinates* cameraWorldspaceCoordinates = nullptr;
    std::vector<const Template*> Fishes;
    int quantity = 4;
    float respawnPeriod = 10.0f;
    int spawnedCounter = 0;
    bool isRespawning = false;
    float respawnTimer = 0.0f;
    int lastSpawned = -1;

    int getRandomPosition();
    void createFishes();
    void spawnNext();
    // How long this level waits between two releases.
    float ReleaseInterval() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    int PlaceOnSpawnPoint(std::deque<SceneObject*>& queue);
    // Releases the schoolmates that come with `leader`; returns how many.
    int ReleaseSchoolmates(SceneObject& leader, std::deque<SceneObject*>& queue);
    static SceneObject* TakeFront(std::deque<SceneObject*>& queue);
};

} // namespace reelbay
