/*
 * Tests the loading of fishes, creatures and pools, first from the shipped data and then from
 * small JSON texts built in place. The shipped data must load and give each background a pool
 * large enough to win with. The built texts start from one valid set; each failing case spoils a
 * single document, and the load must then report file, field and value while the catalogue keeps
 * its previous content.
 */
#include "game/sealife/SeaLifeCatalogue.h"

#include "engine/base/DataFolder.h"
#include "game/sealife/BackgroundCatalogue.h"

#include <gtest/gtest.h>
#include <set>

using namespace reelbay;

namespace {

TEST(SeaLifeCatalogueTest, ShippedDataGivesEveryBackgroundAWinnablePool) {
    SeaLifeCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadFolder(DataFolder() / "sealife", &error)) << error;
    BackgroundCatalogue backgrounds;
    ASSERT_TRUE(backgrounds.LoadFromFile(DataFolder() / "levels" / "backgrounds.json", &error)) << error;
    // A set drops repeated types, so the size checked below counts different kinds and not fish
    // entries.
    std::set<int> kinds;
    for (const auto& fish : catalogue.Fishes()) {
        kinds.insert(fish.fishType);
        // Queued fish wait at 1.25 W: a border inside 1 would switch them off at once.
        EXPECT_GT(fish.maxHorBorder, 1.0f) << fish.name;
        EXPECT_LT(fish.minHorBorder, -1.0f) << fish.name;
    }
    EXPECT_EQ(kinds.size(), 20u);
    for (const std::string& name : backgrounds.FishPoolNames()) {
        const auto* pool = catalogue.FindPool(name);
        ASSERT_NE(pool, nullptr) << name;
        // Levels 26 to 50 draw any background, so every pool must beat the highest goal (12)
        // with plenty to spare: fish that swim off are gone for good.
        EXPECT_GE(pool->quantity, 2 * 12 - 2) << name;
        EXPECT_GE(pool->secondary.size(), 14u) << name;
    }
}

TEST(SeaLifeCatalogueTest, BrokenDataNamesTheFileTheFieldAndTheValue) {
    // The fields that fish, creatures and the crab have in common, without braces, so that the
    // texts below can each put them into their own object.
    const std::string swimmer =
        R"("skeleton":"s","collider":[0.3,0.2],"timers":[2,3],"vertBorders":[-0.8,-0.2],"horBorders":[-1.1,1.1],"vertSpeed":[0.1,0.2],"horSpeed":[1,1.2])";
    const std::string fishes =
        R"({"fishes":[{"name":"F",)" + swimmer + R"(,"speedPerLevelMultiplier":0,"fishType":1}]})";
    // Builds ["C","C",...] with 14 entries, the smallest list the loader accepts; the comma is
    // left out before the first.
    std::string slots = "[";
    for (int i = 0; i < 14; ++i)
        slots += std::string(i ? "," : "") + "\"C\"";
    slots += "]";
    const std::string creatures = R"({"creatures":[{"name":"C","kind":"Shoe",)" + swimmer +
                                  R"(,"speedPerLevelMultiplier":50}],"crab":{"name":"K",)" + swimmer +
                                  R"(,"speedPerLevelMultiplier":50},"decorations":[]})";
    // The quantity comes in as text, not as a number, so that a case can pass 1e400, which is too
    // large for a double.
    auto pools = [&](const std::string& quantity, const std::string& secondary) {
        return R"({"pools":[{"name":"P","fishes":["F"],"secondary":)" + secondary + R"(,"quantity":)" +
               quantity + R"(,"respawnPeriod":8,"crab":true,"decorations":[]}]})";
    };
    // The same fish with how it turns, darts and schools.
    auto withMovement = [&](const std::string& fields) {
        return R"({"fishes":[{"name":"F",)" + swimmer + R"(,"speedPerLevelMultiplier":0,"fishType":1,)" +
               fields + "}]}";
    };
    SeaLifeCatalogue catalogue;
    std::string error;
    // dart holds the radius and then the chance, school the smallest and then the largest size, as
    // the checks below show.
    ASSERT_TRUE(catalogue.LoadJson(withMovement(R"("turnChance":0.4,"dart":[0.9,0.5],"school":[2,4])"),
                                   creatures, pools("20", slots), &error))
        << error;
    const auto& fish = catalogue.Fishes().front();
    EXPECT_EQ(fish.turnChance, 0.4f);
    EXPECT_EQ(fish.dartRadius, 0.9f);
    EXPECT_EQ(fish.dartChance, 0.5f);
    EXPECT_EQ(fish.schoolMin, 2);
    EXPECT_EQ(fish.schoolMax, 4);
    // Loads into the same catalogue again. Values from the first load must not linger: turnChance
    // goes from 0.4 back to 0 and schoolMax from 4 to 1.
    ASSERT_TRUE(catalogue.LoadJson(fishes, creatures, pools("20", slots), &error)) << error;
    EXPECT_EQ(catalogue.Fishes().front().schoolMax, 1) << "a fish without them swims alone and never turns";
    EXPECT_EQ(catalogue.Fishes().front().turnChance, 0.0f);

    // Each row has the three documents and how the error must begin. Indexes count from 0, so
    // dart[1] is the chance and school[1] the maximum, which is refused at 2 because the minimum
    // is 3.
    struct Case {
        std::string fishes, creatures, pools, message;
    } cases[] = {
        {fishes, creatures, pools("3", slots),
         "pools.json: pools[0].quantity: expected a whole number >= 4, got 3"},
        {fishes, creatures, pools("20", "[\"C\"]"),
         "pools.json: pools[0].secondary: expected at least 14 creature slots"},
        {fishes,
         R"({"creatures":[{"name":"C","kind":"Squid",)" + swimmer + R"(,"speedPerLevelMultiplier":5}]})",
         pools("20", slots), "creatures.json: creatures[0].kind: expected a creature kind"},
        {R"({"fishes":[{"name":"F",)" + swimmer + R"(,"speedPerLevelMultiplier":2.5,"fishType":1}]})",
         creatures, pools("20", slots),
         "fishes.json: fishes[0].speedPerLevelMultiplier: expected a whole number >= 0, got 2.5"},
        {"{", creatures, pools("20", slots), "fishes.json:1:2: syntax error"},
        {fishes, creatures, pools("1e400", slots), "pools.json: holds a number too large to read"},
        {withMovement(R"("turnChance":1.5)"), creatures, pools("20", slots),
         "fishes.json: fishes[0].turnChance: expected a number from 0 to 1, got 1.5"},
        {withMovement(R"("dart":[1.0,-0.1])"), creatures, pools("20", slots),
         "fishes.json: fishes[0].dart[1]: expected a number from 0 to 1, got -0.1"},
        {withMovement(R"("school":[3,2])"), creatures, pools("20", slots),
         "fishes.json: fishes[0].school[1]: expected a whole number from min to 8, got 2"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(catalogue.LoadJson(c.fishes, c.creatures, c.pools, &error));
        // rfind from position 0 finds the message only at the very start, so the error may go on
        // after it, for instance with details of a syntax error.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
        // The quantity of 20 comes from the last good load. All cases share this catalogue, so a
        // load that failed halfway but stored its pools, such as the one with quantity 3, would
        // show here.
        EXPECT_EQ(catalogue.Pools().front().quantity, 20) << "the catalogue keeps what it had";
    }
}

} // namespace
