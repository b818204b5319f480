/*
 * Watches a running game and reports the first rule it finds broken, as a name plus the values
 * seen. CheckFrame is meant to run once after each engine step: coins are checked on any screen,
 * then fish, clock, boat and rest while a level is on. It carries the time away from rest over
 * from frame to frame, so a missed or repeated call would distort it. CheckMapVisit compares the
 * counts on the map with those of its first call. Skipping a check silences only its failure; the
 * running figures are still kept for the getters.
 */
#include "tools/soak/SoakInvariants.h"

#include "app/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/angler/AnglerState.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/sealife/Swimmer.h"
#include "game/session/GameState.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "game/shared/SessionState.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/state/PlayerCoins.h"

#include <algorithm>
#include <cstdio>

namespace reelbay {

namespace {

// The values pass through C varargs, so strings must come as const char* and not std::string. Text
// beyond 255 characters is cut off.
std::string Format(const char* format, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// A paused level and one showing its result still count as in a level, so the checks go on there.
bool InLevel(const Engine& engine) {
    const UIStates s = SessionOf(engine).uiState;
    return s == UIStates::Game || s == UIStates::Pause || s == UIStates::Win || s == UIStates::Lose;
}

} // namespace

const std::vector<std::string>& SoakInvariants::Names() {
    // The --skip option accepts only names in this list, so a new invariant's constant has to be
    // added here too.
    static const std::vector<std::string> names = {kCoins,          kFishCount, kTimeLimit, kBoatBorders,
                                                   kRestAfterCatch, kObjects,   kSequences};
    return names;
}

SoakInvariants::SoakInvariants(const GameScene& game, float restLimitSeconds, std::set<std::string> skip)
    : scene(game), restLimit(restLimitSeconds), skipped(std::move(skip)) {}

// Returns false in every case, so a check can report and leave in one statement.
bool SoakInvariants::Fail(const char* name, std::string what, std::string& error) const {
    error = std::string(name) + ": " + std::move(what);
    return false;
}

bool SoakInvariants::CheckFrame(std::string& error) {
    Engine& engine = scene.Context().engine;
    const float dt = engine.GetTime().DeltaTime();
    const SessionState& session = SessionOf(engine);
    const AnglerState& angler = AnglerOf(engine);

    if (Enabled(kCoins) && scene.Coins().Coins() < 0)
        return Fail(kCoins, Format("the player has %d coins", scene.Coins().Coins()), error);

    if (!InLevel(engine)) {
        // The count starts afresh with each level; time spent on other screens is not held against
        // the bear or the rod.
        awayFromRest = 0.0f;
        return true;
    }

    if (Enabled(kFishCount) && (session.fishesCurrent < 0 || session.fishesCurrent > session.fishesMax))
        return Fail(kFishCount,
                    Format("%d fish in the bucket of a level whose goal is %d", session.fishesCurrent,
                           session.fishesMax),
                    error);

    // The timer counts up by one frame's time and stops on the frame it reaches the limit.
    const float timeSlack = static_cast<float>(Time::kDefaultFrameTime) * 1.01f;
    if (Enabled(kTimeLimit) &&
        (session.gameTime < 0.0f || session.gameTime > session.maxGameTime + timeSlack))
        return Fail(kTimeLimit,
                    Format("the level's clock reads %.3f s of a %.0f s limit",
                           static_cast<double>(session.gameTime), static_cast<double>(session.maxGameTime)),
                    error);

    if (const Character* character = scene.Characters().SelectedCharacter()) {
        // The boat turns on the frame it reaches a border; a new random direction drawn in that
        // same frame can carry it one more step out before it turns again.
        const float w = scene.Context().cameraBounds->RightTop().x;
        // The borders are fractions of the camera's right edge. With an edge at 10, a maximum
        // border of 0.8 and a speed of 0.05, high is 8 and x passes up to 8.1001.
        const float slack = 2.0f * character->BoatSpeed() + 1e-4f;
        const float low = w * character->MinHorBorder(), high = w * character->MaxHorBorder();
        const float x = angler.bearPosition.x;
        // Recorded before the check and without the slack, so tolerated overshoots show as well.
        // Inside the borders both differences are negative and the starting value of 0 stands.
        longestOvershoot = std::max({longestOvershoot, low - x, x - high});
        if (Enabled(kBoatBorders) && (x < low - slack || x > high + slack))
            return Fail(
                kBoatBorders,
                Format("the boat is at x %.3f, outside its borders %.3f to %.3f (bear %s, rod %s, on the "
                       "hook %d)",
                       static_cast<double>(x), static_cast<double>(low), static_cast<double>(high),
                       ToString(angler.bearState), ToString(angler.rodState), angler.fishType),
                error);
    }

    // Both must be waiting in the same frame; one of them at rest alone does not stop the count.
    const bool atRest = angler.bearState == bearStates::Waiting && angler.rodState == FRodStates::Waiting;
    // The win hands the bear to its happy sequence, which ends on the win panel.
    if (atRest || session.uiState == UIStates::Win) {
        awayFromRest = 0.0f;
        return true;
    }
    awayFromRest += dt;
    longestAwayFromRest = std::max(longestAwayFromRest, awayFromRest);
    if (Enabled(kRestAfterCatch) && awayFromRest > restLimit)
        return Fail(
            kRestAfterCatch,
            Format("the bear (%s) and the rod (%s) have not been back at rest for %.1f s of game time "
                   "(on the hook %d, hook %s)",
                   ToString(angler.bearState), ToString(angler.rodState), static_cast<double>(awayFromRest),
                   angler.fishType, angler.isHook ? "on" : "lost"),
            error);
    return true;
}

bool SoakInvariants::CheckMapVisit(int levelJustPlayed, std::string& error) {
    Engine& engine = scene.Context().engine;
    // The creatures of the level just played are still swimming off on the map, so the
    // swimmers (and their children) come and go; everything else is the scene itself.
    size_t swimmers = 0;
    // Walks up from each object to find a swimmer on it or above it. The break counts an object
    // once, even when several of its ancestors are swimmers.
    for (const auto& object : engine.Objects()) {
        for (const SceneObject* o = object.get(); o; o = o->Parent())
            if (o->GetComponent<Swimmer>()) {
                ++swimmers;
                break;
            }
    }
    const size_t objects = engine.ObjectCount() - swimmers;
    const size_t sequences = engine.Sequences().RunningCount();
    // The first visit sets the baseline and so passes. It is not moved later: after a first count
    // of 120, a visit with 118 passes and one with 121 fails, even if growth is slow.
    if (firstMapObjects == 0) {
        firstMapObjects = objects;
        firstMapSequences = sequences;
    }
    if (Enabled(kObjects) && objects > firstMapObjects)
        return Fail(
            kObjects,
            Format("%zu objects besides the swimmers on the map after level %d, %zu on the first visit",
                   objects, levelJustPlayed, firstMapObjects),
            error);
    if (Enabled(kSequences) && sequences > firstMapSequences)
        return Fail(kSequences,
                    Format("%zu sequences running on the map after level %d, %zu on the first visit",
                           sequences, levelJustPlayed, firstMapSequences),
                    error);
    return true;
}

} // namespace reelbay
