#pragma once
// A game whose store is a real file, as the player's is: for tests of what reaches the disk.
#include "app/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace reelbay {

struct StoredGame {
    KeyValueStore store;
    Engine engine;
    GameScene scene{engine, GameScene::DefaultDataRoot()};

    // Opens the store at `file`, builds the scene on it and steps the first frame.
    explicit StoredGame(const std::filesystem::path& file) : store(file) {
        engine.UseStore(store); // before the build: the shop items bind to it there
        std::string error;
        built = scene.Build(error);
        EXPECT_TRUE(built) << error;
        if (built)
            engine.Step();
    }
    bool built = false;
};

} // namespace reelbay
