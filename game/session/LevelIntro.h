#pragma once

#include "engine/core/Component.h"

namespace reelbay {

// How a level opens. Every level starts with its goal shown for a moment (the game window
// shows it at each start). A new player's first level teaches the game: on level 1 of a save
// that has never landed a fish, the clock waits for the first throw, a hand shows where to
// tap until then, and a line says what to do until the first fish lands. The first catch is
// kept in the store, so the lesson is given once, however the level ends.
class LevelIntro : public Component {
public:
    static constexpr const char* kFirstCatchKey = "GameDataFirstCatch";

    // Called by the session once a level has loaded, with its goal and time limit set.
    void LevelStarted();

    // Rises with every level start.
    unsigned LevelStarts() const { return levelStarts; }
    // The level playing now is the first one, which teaches.
    bool IsFirstPlay() const { return firstPlay; }
    // The level's first throw has gone (on any level: it sends the goal card away).
    bool HasThrown() const { return thrown; }
    // The clock waits for the first throw.
    bool HoldsClock() const { return firstPlay && !thrown; }
    // The first play's first fish has landed.
    bool HasCaught() const { return caught; }

protected:
    void Update() override;

private:
    unsigned levelStarts = 0;
    bool firstPlay = false;
    bool thrown = false;
    bool caught = false;
};

} // namespace reelbay
