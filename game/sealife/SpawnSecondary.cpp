/*
 * Lays ten points on a slanting line across the sea, instantiates the creature templates as
 * inactive children, then activates a random pick from each of four groups on a random free point.
 * Points are used up by erasing them from SeaState::Positions, so SpawnFishes draws from what is
 * left there. SecondaryList runs parallel to Secondary, which is why one slot number fits both.
 */
#include "game/sealife/SpawnSecondary.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "game/session/GameState.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "game/shared/SeaState.h"
#include "game/shared/SessionState.h"

namespace reelbay {

int SpawnSecondary::getRandomPosition() {
    SeaState& sea = SeaOf(GetEngine());
    return GetRandom().Range(0, static_cast<int>(sea.Positions.size()));
}

int SpawnSecondary::getRandomFish(int a, int b, int c) {
    const int pick = GetRandom().Range(0, 3);
    return pick == 0 ? a : pick == 1 ? b : c;
}

int SpawnSecondary::getRandomFish(int a, int b, int c, int d) {
    const int pick = GetRandom().Range(0, 4);
    return pick == 0 ? a : pick == 1 ? b : pick == 2 ? c : d;
}

void SpawnSecondary::Awake() {
    Require(cameraWorldspaceCoordinates, "cameraWorldspaceCoordinates");
}

void SpawnSecondary::Start() {
    SeaState& sea = SeaOf(GetEngine());
    const Vec3 rightTop = cameraWorldspaceCoordinates ? cameraWorldspaceCoordinates->RightTop() : Vec3{};
    xBorder = -1.25f * rightTop.x;
    yBorder = -0.25f * rightTop.y;
    // Ten points have nine gaps. Both steps are negative, so subtracting them climbs from lower
    // left to upper right: a corner of (9, 4.5) gives points from (-11.25, -1.125) to (11.25,
    // 1.125), 2.5 apart in x.
    xStep = 2.0f * xBorder / 9.0f;
    yStep = 2.0f * yBorder / 9.0f;
    for (int i = 0; i < kPointCount; ++i)
        sea.Positions.push_back(
            {xBorder - xStep * static_cast<float>(i), yBorder - yStep * static_cast<float>(i), 0.0f});
    createSecondary();
}

void SpawnSecondary::createSecondary() {
    SessionState& session = SessionOf(GetEngine());
    Engine& engine = GetEngine();
    for (const Template* slot : Secondary) {
        if (!slot) {
            // An empty slot still takes its place; otherwise the later indices would shift and the
            // groups below would pick the wrong creatures.
            SecondaryList.push_back(nullptr);
            continue;
        }
        SceneObject& creature = engine.Instantiate(*slot, {0.0f, 0.0f, 0.0f}, Quaternion::Identity());
        creature.SetParent(&Object(), true);
        SecondaryList.push_back(&creature);
        creature.SetActive(false);
    }
    // The groups name slots up to 13, so a shorter list must not get as far as being indexed.
    if (static_cast<int>(SecondaryList.size()) < kMinSlots) {
        Log::Error("SpawnSecondary: \"{}\" has {} creature slots, needs {}; no creatures placed",
                   Object().Name(), SecondaryList.size(), kMinSlots);
        return;
    }

    // The groups share no slot, and 7 is in none of them, so no creature is placed twice.
    const int a = getRandomFish(0, 8, 9);
    const int b = getRandomFish(1, 4, 10, 11);
    const int c = getRandomFish(2, 5, 12);
    const int d = getRandomFish(3, 6, 13);
    Place(a, true, false);
    Place(b, false, false);
    Place(c, true, false);
    Place(d, false, false);
    session.activeFishes += 4;

    // Level 0 counts as even here. Slot 7 keeps its own rotation, so its turnLeft argument has no
    // effect.
    if (session.currentLevel % 2 == 0) {
        Place(7, false, true);
        session.activeFishes += 1;
    }
}

void SpawnSecondary::Place(int slot, bool turnLeft, bool keepRotation) {
    SeaState& sea = SeaOf(GetEngine());
    SceneObject* creature = SecondaryList[static_cast<size_t>(slot)].Get();
    if (!creature) {
        Log::Error("SpawnSecondary: \"{}\" slot {} has no creature template", Object().Name(), slot);
        return;
    }
    if (sea.Positions.empty()) {
        Log::Error("SpawnSecondary: no spawn point left for slot {}", slot);
        return;
    }
    creature->SetActive(true);
    const int k = getRandomPosition();
    creature->SetPosition(sea.Positions[static_cast<size_t>(k)]);
    sea.Positions.erase(sea.Positions.begin() + k);
    if (!keepRotation) {
        if (turnLeft)
            creature->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        else
            creature->SetLocalRotation(Quaternion::Identity());
    }
}

} // namespace reelbay
