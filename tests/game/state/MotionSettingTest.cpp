/*
 * Drives a MotionSetting wired to a real store and a real Tweens, checking that restoring and
 * switching both reach the tweens and that a switch also writes 1 or 0 under the key.
 */
#include "game/state/MotionSetting.h"

#include "engine/effects/Tweens.h"
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <optional>

namespace reelbay {
namespace {

TEST(MotionSetting, RestoresAndSwitchesTheTweensGentlenessAndKeepsItInTheStore) {
    struct Case {
        std::optional<int32_t> stored;
        bool reduced;
    };
    KeyValueStore store;
    Tweens tweens;
    MotionSetting motion;
    motion.storeKey = "ReducedMotion";
    motion.store = &store;
    motion.tweens = &tweens;
    for (const Case c : {Case{std::nullopt, false}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        store.DeleteAll();
        if (c.stored)
            store.SetInt("ReducedMotion", *c.stored);
        motion.RestoreFromStore();
        EXPECT_EQ(motion.IsReduced(), c.reduced);
        EXPECT_EQ(tweens.Gentle(), c.reduced);
    }
    // The last case stored 2, which restores as off, so the first switch turns reduced motion on
    // and the second turns it off again.
    motion.SwitchReducedMotion();
    EXPECT_TRUE(tweens.Gentle());
    EXPECT_EQ(store.GetInt("ReducedMotion"), 1);
    motion.SwitchReducedMotion();
    EXPECT_FALSE(tweens.Gentle());
    EXPECT_EQ(store.GetInt("ReducedMotion"), 0);
}

} // namespace
} // namespace reelbay
