#pragma once
// A game whose store is a real file, as the player's is: for tests of what reaches the disk.
#include "app/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace reelbay {

// A folder of the test's own under the temp folder, empty at the start and gone at the end.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path path;
};

struct StoredGame {
    KeyValueStore store;
    Engine engine;
    GameScene scene{engine, GameScene::DefaultDataRoot()};

    // Opens the store at `file`, builds the scene on it (on the date `today`, as --today gives
    // it; none: the clock's) and steps the first frame.
    explicit StoredGame(const std::filesystem::path& file, std::optional<CalendarDay> today = {})
        : store(file) {
        engine.UseStore(store); // before the build: the shop items bind to it there
        scene.SetToday(today);
        std::string error;
        built = scene.Build(error);
        EXPECT_TRUE(built) << error;
        if (built)
            engine.Step();
    }
    bool built = false;
};

} // namespace reelbay
