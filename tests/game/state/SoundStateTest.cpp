/*
 * Checks two settings that keep a yes or no in the store as an integer: SoundState, which also
 * raises an event when switched, and LevelInfo. For both, a stored 1 means yes, another number
 * means no, and the default counts only when no value is stored. Both write on a change only while
 * saveWhenStateChanged is set, so memory and store can differ until the next restore.
 */
#include "game/state/SoundState.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/events/GameEvent.h"
#include "game/state/LevelInfo.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace reelbay {
namespace {

// Turns a raised event into a call of onRaise. Set onRaise before the event can be raised, as
// calling an empty std::function throws.
struct Probe : IEventListener {
    void OnEventRaised() override { onRaise(); }
    std::function<void()> onRaise;
};

class SoundStateTest : public ::testing::Test {
protected:
    SoundStateTest() {
        sound.SetAssetName("Sound");
        sound.storeKey = "SoundState";
        sound.store = &store;
        sound.soundStateUpdateEvent = &updated;
    }
    // The store and the event come before the sound, which holds pointers to them, so they are
    // destroyed after it.
    KeyValueStore store;
    GameEvent updated;
    SoundState sound;
};

TEST_F(SoundStateTest, RestoreIsOnExactlyForOneAndUsesTheDefaultWhenAbsent) {
    struct Case {
        std::optional<int32_t> stored;
        bool defaultValue;
        bool expected;
    };
    // Where a value is stored, the default is the opposite of the expected answer, so a restore
    // that wrongly used the default would fail.
    for (const Case& c :
         {Case{1, false, true}, Case{0, true, false}, Case{2, true, false}, Case{-1, true, false},
          Case{std::nullopt, true, true}, Case{std::nullopt, false, false}}) {
        SCOPED_TRACE(testing::Message()
                     << (c.stored ? std::to_string(*c.stored) : "absent") << " default " << c.defaultValue);
        store.DeleteAll();
        if (c.stored)
            store.SetInt("SoundState", *c.stored);
        sound.defaultValueWhenNoSaveFound = c.defaultValue;
        sound.RestoreFromStore();
        EXPECT_EQ(sound.IsSoundActive(), c.expected);
        EXPECT_EQ(store.HasKey("SoundState"), c.stored.has_value()); // restoring writes nothing
    }
}

// The music and the sounds each have a key; a save from before kept one "SoundState" switch,
// which both start from until they are switched.
TEST_F(SoundStateTest, AnAbsentKeyFallsBackToTheOldSwitchThenToTheDefault) {
    sound.storeKey = "MusicOn";
    sound.fallbackStoreKey = "SoundState";
    struct Case {
        std::optional<int32_t> own;
        std::optional<int32_t> old;
        bool expected;
    };
    // The own key wins even when it disagrees with the old switch, and a 2 under the old key is
    // off too. The last case relies on the default's initial value, since this test never sets it.
    for (const Case& c :
         {Case{std::nullopt, 0, false}, Case{std::nullopt, 1, true}, Case{std::nullopt, 2, false},
          Case{1, 0, true}, Case{0, 1, false}, Case{std::nullopt, std::nullopt, true}}) {
        SCOPED_TRACE(testing::Message() << "own " << (c.own ? std::to_string(*c.own) : "absent") << ", old "
                                        << (c.old ? std::to_string(*c.old) : "absent"));
        store.DeleteAll();
        if (c.own)
            store.SetInt("MusicOn", *c.own);
        if (c.old)
            store.SetInt("SoundState", *c.old);
        sound.RestoreFromStore();
        EXPECT_EQ(sound.IsSoundActive(), c.expected);
    }
    // Switching writes the own key and leaves the old one as it was.
    store.DeleteAll();
    store.SetInt("SoundState", 0);
    sound.RestoreFromStore();
    sound.SwitchSoundState();
    EXPECT_EQ(store.GetInt("MusicOn"), 1);
    EXPECT_EQ(store.GetInt("SoundState"), 0);
}

TEST_F(SoundStateTest, SwitchRaisesBeforeWriting) {
    store.SetInt("SoundState", 1);
    sound.RestoreFromStore();
    // Both start with values the checks below reject, so the test also fails if the event is never
    // raised.
    std::optional<int32_t> storedDuringRaise;
    bool stateDuringRaise = true;
    Probe probe;
    probe.onRaise = [&] {
        storedDuringRaise = store.GetInt("SoundState");
        stateDuringRaise = sound.IsSoundActive();
    };
    updated.RegisterListener(&probe);

    Log::Capture log;
    sound.SwitchSoundState();

    // The order in a switch is state, event, store: listeners already see the new state while the
    // store still holds the old 1. A listener that needs the current value must therefore ask the
    // SoundState, not the store.
    EXPECT_EQ(storedDuringRaise, 1);
    EXPECT_FALSE(stateDuringRaise);
    EXPECT_EQ(store.GetInt("SoundState"), 0);
    EXPECT_TRUE(
        log.Contains("SoundState DataAsset with name: Sound save IsSoundActive false to KeyValueStore"));

    sound.saveWhenStateChanged = false;
    sound.SwitchSoundState();
    EXPECT_TRUE(sound.IsSoundActive());
    EXPECT_EQ(store.GetInt("SoundState"), 0);
}

TEST(LevelInfoTest, SetterWritesWhenConfiguredAndRestoreReadsOneAsCompleted) {
    KeyValueStore store;
    LevelInfo level;
    level.SetAssetName("Level7");
    level.storeKey = "Level7Completed";
    level.store = &store;

    Log::Capture log;
    level.SetIsLevelCompleted(true);
    EXPECT_EQ(store.GetInt("Level7Completed"), 1);
    EXPECT_TRUE(
        log.Contains("LevelInfo DataAsset with name: Level7 save IsLevelCompleted true to KeyValueStore"));

    // With saving off the setter changes memory only. The store keeps its 1, which is why the
    // restore below brings the level back to completed.
    level.saveWhenStateChanged = false;
    level.SetIsLevelCompleted(false);
    EXPECT_FALSE(level.IsLevelCompleted());
    EXPECT_EQ(store.GetInt("Level7Completed"), 1);

    level.RestoreFromStore();
    EXPECT_TRUE(level.IsLevelCompleted());
    store.SetInt("Level7Completed", 2);
    level.RestoreFromStore();
    EXPECT_FALSE(level.IsLevelCompleted());
    store.DeleteKey("Level7Completed");
    level.defaultValueWhenNoSaveFound = true;
    level.RestoreFromStore();
    EXPECT_TRUE(level.IsLevelCompleted());
    EXPECT_TRUE(log.Contains(
        "LevelInfo DataAsset with name: Level7 restore IsLevelCompleted true from KeyValueStore"));
}

} // namespace
} // namespace reelbay
