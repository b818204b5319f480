/*
 * Adds Save components to an engine and checks what becomes of the text under "Save". The record
 * is loaded as the component is added: a missing or unusable one becomes a zero count that is
 * written back, while a good one stays as it was. The fixture's tests work on the engine's own
 * store; the last test puts a store file on disk beneath the engine to see what is kept of a
 * record that gets replaced.
 */
#include "game/state/Save.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/GameStates.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace reelbay {
namespace {

class SaveTest : public ::testing::Test {
protected:
    SaveTest() { EmplaceGameStates(engine); }

    Save& MakeSave(const std::string& name = "Save") {
        return engine.CreateObject(name).AddComponent<Save>();
    }

    // Must stay declared before the store reference, whose initialiser calls into the engine.
    Engine engine;
    KeyValueStore& store = engine.Store();
};

TEST_F(SaveTest, FirstStartWritesTheRecordAtOnce) {
    Log::Capture log;
    Save& save = MakeSave();
    EXPECT_EQ(Save::Instance(engine), &save);
    EXPECT_EQ(store.GetString("Save"), "{\"levelUpUniqueCount\":0}");
    EXPECT_TRUE(log.Contains("Save Init"));

    // Nothing here asks for a save: LevelUpUnique itself writes the record, so two calls take the
    // stored count from 0 to 2.
    save.saveObject.LevelUpUnique(engine);
    save.saveObject.LevelUpUnique(engine);
    EXPECT_EQ(store.GetString("Save"), "{\"levelUpUniqueCount\":2}");
}

TEST_F(SaveTest, StoredRecordIsReadAndUnknownMembersIgnored) {
    const std::string stored = "{\"levelUpUniqueCount\":7,\"coinsEverWon\":120,\"nested\":{\"a\":[1]}}";
    store.SetString("Save", stored);
    Save& save = MakeSave();
    EXPECT_EQ(save.saveObject.levelUpUniqueCount, 7);
    EXPECT_EQ(store.GetString("Save"), stored); // loading a good record rewrites nothing

    store.SetString("Save", "{}");
    EXPECT_EQ(MakeSave("Other").saveObject.levelUpUniqueCount, 0);
}

TEST_F(SaveTest, UnusableRecordStartsAfreshLogsOnceAndIsReplaced) {
    for (const char* bad : {"{\"levelUpUniqueCount\":", "not json", "[1,2]",
                            "{\"levelUpUniqueCount\":\"three\"}", "{\"levelUpUniqueCount\":-3}", ""}) {
        SCOPED_TRACE(bad);
        EmplaceGameStates(engine);
        store.SetString("Save", bad);
        Log::Capture log;
        Save& save = MakeSave();

        EXPECT_EQ(save.saveObject.levelUpUniqueCount, 0);
        EXPECT_EQ(store.GetString("Save"), "{\"levelUpUniqueCount\":0}");
        int errors = 0;
        // rfind with position 0 matches only at the start of the line, so a line that merely
        // quotes the message further on is not counted.
        for (const auto& line : log.Lines())
            errors += line.rfind("Save: the stored \"Save\" text ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(log.Contains("Save Init"));
    }
}

TEST_F(SaveTest, IntegerUnderTheKeyIsTreatedAsUnusable) {
    store.SetInt("Save", 5);
    Save& save = MakeSave();
    EXPECT_EQ(save.saveObject.levelUpUniqueCount, 0);
    EXPECT_EQ(store.GetString("Save"), "{\"levelUpUniqueCount\":0}");
}

TEST_F(SaveTest, FirstSaveStaysTheInstanceUntilItIsDestroyed) {
    Save& first = MakeSave("First");
    // Changed after the first Save has loaded, so the 3 seen below can only come from the second
    // one's own load.
    store.SetString("Save", "{\"levelUpUniqueCount\":3}");
    Save& second = MakeSave("Second");
    EXPECT_EQ(Save::Instance(engine), &first);
    EXPECT_EQ(second.saveObject.levelUpUniqueCount, 3); // every Save loads

    engine.Destroy(second.Object());
    engine.Step();
    EXPECT_EQ(Save::Instance(engine), &first);
    engine.Destroy(first.Object());
    engine.Step();
    EXPECT_EQ(Save::Instance(engine), nullptr);
}

TEST_F(SaveTest, AMemberThatCannotBeReadCostsOnlyItself) {
    // A later version's member the library cannot read is ignored like any unknown member.
    const std::string stored = "{\"levelUpUniqueCount\":6,\"future\":1e400}";
    // 1e400 is beyond the range of a double. Under a member Save does not use it does no harm; the
    // next test puts it under the count itself, and there the whole record is unusable.
    store.SetString("Save", stored);
    Log::Capture log;
    EXPECT_EQ(MakeSave().saveObject.levelUpUniqueCount, 6);
    EXPECT_EQ(store.GetString("Save"), stored);
    EXPECT_FALSE(log.Contains("unusable"));
}

TEST(SaveFile, AnUnusableRecordHasTheFileCopiedAsideBeforeItIsReplaced) {
    namespace fs = std::filesystem;
    Log::SetConsoleQuiet(true);
    const fs::path folder = fs::temp_directory_path() / ("reelbay-save-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, since a leftover copy
    // would spoil the count of kept files.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string content = R"({"PlayerCoins": 40, "Save": "{\"levelUpUniqueCount\":1e400}"})";
    { std::ofstream(folder / "store.json") << content; }
    {
        // Declared before the engine, so it is destroyed after the engine that uses it.
        KeyValueStore store(folder / "store.json");
        Engine engine;
        engine.UseStore(store);
        EmplaceGameStates(engine);
        Save& save = engine.CreateObject("Save").AddComponent<Save>();
        EXPECT_EQ(save.saveObject.levelUpUniqueCount, 0);
        ASSERT_TRUE(store.Flush());
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("store.json.corrupt-", 0) == 0) {
            std::ifstream in(entry.path());
            kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    // Comparing whole lists checks two things at once: exactly one copy was made, and it holds the
    // original text unchanged.
    EXPECT_EQ(kept, std::vector<std::string>{content});
    EXPECT_EQ(KeyValueStore(folder / "store.json").GetInt("PlayerCoins"), 40);
    fs::remove_all(folder);
    Log::SetConsoleQuiet(false);
}

} // namespace
} // namespace reelbay
