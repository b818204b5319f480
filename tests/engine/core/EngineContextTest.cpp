/*
 * Checks the per-engine store that keeps one value for each type. Emplace creates the value or
 * returns the existing one, Find gives null when there is none, and Get ends the process.
 */
#include "engine/core/EngineContext.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>
#include <string>

namespace reelbay {
namespace {

struct Score {
    int points = 0;
    std::string name;
};
struct Other {
    int value = 7;
};

TEST(EngineContext, OneValueOfEachTypePerEngineThatStaysWhereItIs) {
    Engine first, second;
    EXPECT_EQ(first.Context().Find<Score>(), nullptr);

    Score& score = first.Context().Emplace<Score>(3, "a");
    EXPECT_EQ(&first.Context().Get<Score>(), &score);
    EXPECT_EQ(score.points, 3);
    // A second Emplace hands back the same value, unchanged; other types are apart.
    EXPECT_EQ(&first.Context().Emplace<Score>(9, "b"), &score);
    EXPECT_EQ(score.name, "a");
    EXPECT_EQ(first.Context().Emplace<Other>().value, 7);
    EXPECT_EQ(&first.Context().Get<Score>(), &score);

    // Each engine has its own.
    EXPECT_EQ(second.Context().Find<Score>(), nullptr);
    // Writing 5 in the second engine must leave the first engine's 3 alone.
    second.Context().Emplace<Score>().points = 5;
    EXPECT_EQ(score.points, 3);
}

TEST(EngineContextDeathTest, GettingWhatWasNeverEmplacedStopsWithItsName) {
    Engine engine;
    // The pattern allows for whatever the platform's type name puts in front of Other.
    EXPECT_DEATH(engine.Context().Get<Other>(), "EngineContext: no .*Other");
}

} // namespace
} // namespace reelbay
