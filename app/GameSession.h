#pragma once

#include "app/AutoplayBot.h"
#include "app/HeadlessRunner.h"
#include "app/InputScript.h"
#include "engine/audio/SoundClip.h"
#include "engine/base/CalendarDay.h"
#include "engine/core/FixedStepClock.h"
#include "game/audio/SoundSynth.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace reelbay {

class Engine;
class GameScene;
class KeyValueStore;
class Mixer;

// One running game, whichever frontend shows it: the engine with its store and mixer, the
// scene, the runner that steps it (the input script, the bot, the state lines) and the
// fixed-step clock that turns display frames into 1/60 s steps. The window, the headless runs
// and the browser put input on GetEngine().GetInput(), step or advance, and draw the engine's
// frame; so one seed and one input script play one game on all of them.
class GameSession {
public:
    struct Options {
        uint64_t seed = 1;
        int level = 0; // start this level at once (0: the map)
        InputScript script;
        std::string scriptName = "the input script"; // how its errors name the script
        std::optional<CalendarDay> today;            // the daily gift's date instead of the clock's
        int screenHeight = 1280;          // the design screen's height headless (a window sets its own)
        std::string systemLocale;         // the language the system asks for ("de_DE.UTF-8", "es-ES")
        bool canQuit = true;              // false where the game cannot close itself
        bool skeletonsWhenUsed = false;   // each skeleton read when first shown (see GameScene)
        std::optional<BotSkill> autoplay; // the bot plays, at this skill
        std::optional<float> timeLeft;    // the first level starts with these seconds left
    };
    using ClipRender = std::function<SoundClipPtr(const SoundClip&)>;

    // `dataRoot` holds the designer data, `playerDir` the player's folder (the store, the
    // services' files).
    GameSession(std::filesystem::path dataRoot, std::filesystem::path playerDir);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Loads the designer data the frontends check first (the levels, the sound recipes);
    // false with one line in `error`.
    bool Load(std::string& error);
    int HighestLevel() const { return highestLevel; }
    // Renders a clip with the game's synthesiser, for the frontend's mixer: in one go, or a
    // piece at a time for a mixer on the thread that draws.
    ClipRender ClipRenderer() const;
    StartClipRendering PiecewiseClipRenderer() const;

    // Builds the game on `mixer` (none: silent); false with one line in `error`.
    bool Start(Options options, std::unique_ptr<Mixer> mixer, std::string& error);

    Engine& GetEngine() const { return *engine; }
    GameScene& Scene() const { return *scene; }
    HeadlessRunner& Runner() const { return *runner; }
    Mixer* GetMixer() const { return mixer.get(); }

    // One step of 1/60 s; false with one line in `error`.
    bool Step(std::string& error);
    // One display frame of `realSeconds`: the steps that fell due, fewer when the game quits
    // or reaches `lastFrame` (0: no limit). False with one line in `error`.
    bool Advance(double realSeconds, std::string& error, uint64_t lastFrame = 0);
    // Forgets the time not stepped yet (the game comes back from the background).
    void ResetClock() { clock.Reset(); }

    // A text of the string tables in the game's language (for a frontend's own notices).
    std::string Text(const std::string& key) const;
    // The shared state at the current frame, as the state lines print it.
    nlohmann::ordered_json State() const;
    // Writes the store now.
    void Flush();
    // The end: the scene writes back what it keeps, then the store flushes once. Safe to
    // repeat; a session that is only dropped (a start that failed) writes nothing.
    void Shutdown();

private:
    std::filesystem::path dataRoot;
    std::filesystem::path playerDir;
    int highestLevel = 0;
    SoundSynth synth;
    // What the engine's components use from outside it is made before the engine and so
    // outlives it.
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<GameScene> scene;
    std::unique_ptr<HeadlessRunner> runner;
    std::unique_ptr<AutoplayBot> bot;
    FixedStepClock clock;
};

} // namespace reelbay
