/*
 * Gives each service test its own engine, with game and service state in place, and an empty
 * folder for the files it writes. Member initialisers build the engine, then the constructor
 * clears what an earlier run left in the folder. Tests move time on with StepSeconds and read
 * written JSON lines back with ReadLines.
 */
#pragma once

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/GameStates.h"
#include "services/ServicesState.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace reelbay {

// A fresh engine with fresh game and service state, and a scratch player folder, for every test.
class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture() {
        Log::SetConsoleQuiet(true);
        folder = std::filesystem::temp_directory_path() /
                 ("reelbay-services-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~ServicesFixture() override {
        // The engine goes first, so that nothing it owns is still using the folder when it is
        // deleted.
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    void StepSeconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i)
            engine->Step();
    }

    static std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        // A file that cannot be opened gives an empty list; a line that is not JSON throws.
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    static std::unique_ptr<Engine> FreshEngine() {
        auto fresh = std::make_unique<Engine>();
        EmplaceGameStates(*fresh);
        fresh->Context().Emplace<ServicesState>();
        return fresh;
    }

    std::unique_ptr<Engine> engine = FreshEngine();
    std::filesystem::path folder;
};

} // namespace reelbay
