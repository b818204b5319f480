/*
 * Draws from seeded generators and checks what a caller may rely on: an int range leaves out its
 * upper bound, a float range comes close to both ends, and equal seeds give equal sequences.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>
#include <set>

using namespace reelbay;

TEST(Random, IntegersExcludeTheUpperBoundAndReachEveryOtherValue) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The asserts keep each draw within -2 to 2, so five distinct values mean that none was
    // missed.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Range(4, 4), 4) << "an empty range gives its lower end";
}

TEST(Random, FloatsIncludeBothEnds) {
    Random r(2);
    // The two start crossed over so that the first draw replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = r.Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1.0f - 1e-4f);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        int va = a.Range(0, 1000);
        EXPECT_EQ(va, b.Range(0, 1000));
        differs |= va != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}
