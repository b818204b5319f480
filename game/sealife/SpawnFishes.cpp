/*
 * Builds a level's whole stock of fish up front, inactive, in two queues kept in the shared sea
 * state, one for each side, and feeds the sea from them. Start fills the queues and puts up to
 * four fish on spawn points at once; Update then runs a timer that releases more from alternating
 * sides until spawnedCounter reaches quantity. Fish taken from a queue are added to both
 * spawnedCounter and the session's activeFishes, and the latter holds releases back while the sea
 * is full. The spawn points have to be in SeaState::Positions before Start runs.
 */
#include "game/sealife/SpawnFishes.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "game/sealife/Fish.h"
#include "game/sealife/SpawnSecondary.h"
#include "game/session/GameState.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "game/shared/SeaState.h"
#include "game/shared/SessionState.h"

#include <string>

namespace reelbay {

// Lower orders start first, -20 before -19. The other way round, the first fish could find no
// points laid out and would keep their places beyond the side edges.
static_assert(SpawnFishes::kExecutionOrder > SpawnSecondary::kExecutionOrder);

// The integer range leaves out its upper end, so the result is a valid index as long as Positions
// is not empty; PlaceOnSpawnPoint checks that first.
int SpawnFishes::getRandomPosition() {
    SeaState& sea = SeaOf(GetEngine());
    return GetRandom().Range(0, static_cast<int>(sea.Positions.size()));
}

float SpawnFishes::ReleaseInterval() const {
    SessionState& session = SessionOf(GetEngine());
    // Each level takes one percent off the period: with 10 seconds, level 20 waits 10 * (1 - 0.2)
    // = 8 seconds.
    return respawnPeriod * (1.0f - 0.01f * static_cast<float>(session.currentLevel));
}

void SpawnFishes::Awake() {
    Require(cameraWorldspaceCoordinates, "cameraWorldspaceCoordinates");
}

void SpawnFishes::Start() {
    SeaState& sea = SeaOf(GetEngine());
    // The queues belong to the shared sea state, not to this component, so plain pointers from an
    // earlier level could still be in them.
    sea.rightQueue.clear();
    sea.leftQueue.clear();
    createFishes();
}

void SpawnFishes::Update() {
    if (spawnedCounter < quantity)
        spawnNext();
}

SceneObject* SpawnFishes::TakeFront(std::deque<SceneObject*>& queue) {
    if (queue.empty())
        return nullptr;
    SceneObject* fish = queue.front();
    queue.pop_front();
    return fish;
}

void SpawnFishes::createFishes() {
    SessionState& session = SessionOf(GetEngine());
    SeaState& sea = SeaOf(GetEngine());
    if (Fishes.empty()) {
        Log::Error("SpawnFishes: \"{}\" has no fish templates; the level has no fish", Object().Name());
        // With quantity at 0, Update never calls spawnNext.
        quantity = 0;
        return;
    }
    const Vec3 rightTop = cameraWorldspaceCoordinates ? cameraWorldspaceCoordinates->RightTop() : Vec3{};
    Engine& engine = GetEngine();
    for (int i = 0; i < quantity; ++i) {
        const Template* recipe =
            Fishes[static_cast<size_t>(GetRandom().Range(0, static_cast<int>(Fishes.size())))];
        // Even numbers wait 1.25 half-widths out on the right, turned round, and odd ones on the
        // left: five fish split three to two.
        const bool fromRight = i % 2 == 0;
        const float side = fromRight ? 1.0f : -1.0f;
        const float y = GetRandom().Range(-0.5f * rightTop.y, 0.125f * rightTop.y);
        SceneObject& fish =
            engine.Instantiate(*recipe, {side * rightTop.x * 1.25f, y, 0.0f}, Quaternion::Identity());
        fish.SetParent(&Object(), true);
        if (fromRight)
            fish.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        fish.SetName("Fish" + std::to_string(i));
        if (auto* mesh = fish.GetComponentInChildren<SkeletonAnimator>(true))
            mesh->SetSortingOrder(i);
        fish.SetActive(false);
        (fromRight ? sea.rightQueue : sea.leftQueue).push_back(&fish);
    }
    // Each round takes one fish from either side, so four go in when quantity is at least 4; an
    // empty queue adds 0.
    for (int round = 0; round < 2; ++round) {
        const int placed = PlaceOnSpawnPoint(sea.rightQueue) + PlaceOnSpawnPoint(sea.leftQueue);
        spawnedCounter += placed;
        session.activeFishes += placed;
    }
    lastSpawned = -1;
}

int SpawnFishes::PlaceOnSpawnPoint(std::deque<SceneObject*>& queue) {
    SeaState& sea = SeaOf(GetEngine());
    SceneObject* fish = TakeFront(queue);
    if (!fish)
        return 0;
    auto& points = sea.Positions;
    if (!points.empty()) {
        const int k = getRandomPosition();
        fish->SetPosition(points[static_cast<size_t>(k)]);
        // A used point is removed, so no other fish is put on it.
        points.erase(points.begin() + k);
    } else {
        Log::Error("SpawnFishes: no spawn point left for \"{}\"; it comes in from the side", fish->Name());
    }
    fish->SetActive(true);
    return 1;
}

int SpawnFishes::ReleaseSchoolmates(SceneObject& leaderObject, std::deque<SceneObject*>& queue) {
    Fish* leader = leaderObject.GetComponent<Fish>();
    if (!leader || leader->schoolMax <= 1)
        return 0;
    // The size drawn includes the leader: with schoolMin 2 and schoolMax 4 it is 2 to 4, which
    // leaves 1 to 3 mates.
    const int mates = GetRandom().Range(leader->schoolMin, leader->schoolMax + 1) - 1;
    const Vec3 at = leaderObject.Position();
    int released = 0;
    // Only fish that school themselves join, so a big fish never tags along with small ones.
    while (released < mates && !queue.empty()) {
        // Looks at the front without taking it, so a fish that does not school stays there for its
        // own release.
        Fish* mate = queue.front()->GetComponent<Fish>();
        if (!mate || mate->schoolMax <= 1)
            break;
        SceneObject& mateObject = *TakeFront(queue);
        const Vec2 offset{GetRandom().Range(-kSchoolBehind, kSchoolAhead),
                          GetRandom().Range(-kSchoolSpread, kSchoolSpread)};
        // They come in beside the leader and find their places as they swim.
        mateObject.SetPosition({at.x, at.y + offset.y, at.z});
        mateObject.SetActive(true);
        mate->JoinSchool(*leader, offset);
        ++released;
    }
    return released;
}

void SpawnFishes::spawnNext() {
    SessionState& session = SessionOf(GetEngine());
    SeaState& sea = SeaOf(GetEngine());
    // The limit is checked once per release, so a school may carry the count past it: 12 active
    // plus a leader and two mates makes 15. While a release is held back, isRespawning stays true
    // and the timer below stands still.
    if (isRespawning && session.uiState == UIStates::Game && session.activeFishes <= kMaxActiveForRelease) {
        const bool fromRight = lastSpawned == -1;
        lastSpawned = fromRight ? 1 : -1;
        std::deque<SceneObject*>& side = fromRight ? sea.rightQueue : sea.leftQueue;
        // Schools can empty one side first; then the other side's fish come instead, and a
        // release that finds no fish counts none.
        std::deque<SceneObject*>& queue = side.empty() ? (fromRight ? sea.leftQueue : sea.rightQueue) : side;
        int released = 0;
        if (SceneObject* fish = TakeFront(queue)) {
            fish->SetActive(true);
            released = 1 + ReleaseSchoolmates(*fish, queue);
        }
        spawnedCounter += released;
        session.activeFishes += released;
        isRespawning = false;
    }
    if (isRespawning)
        return;
    respawnTimer += GetTime().DeltaTime();
    if (respawnTimer >= ReleaseInterval()) {
        respawnTimer = 0.0f;
        isRespawning = true;
    }
}

} // namespace reelbay
