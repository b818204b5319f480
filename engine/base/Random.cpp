/*
 * Maps the generator's 64-bit output to whole numbers and floats in a requested range.
 */
#include "engine/base/Random.h"

namespace reelbay {

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range draws nothing, so the sequence does not advance.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened to 64 bits first, since the distance between two ints may not fit an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = generator();
    } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive)
        return minInclusive;
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    uint64_t bits = generator() >> 40;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
    float v = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding in the sum could land just above the maximum.
    return v > maxInclusive ? maxInclusive : v;
}

} // namespace reelbay
