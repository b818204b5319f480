#pragma once

#include <cstdint>
#include <random>

namespace reelbay {

// The engine's seedable random source. Integers are drawn from [a, b) (b excluded),
// floats from [a, b] (both ends included), the same sequence for the same seed.
class Random {
public:
    explicit Random(uint64_t seed = 0x5EEDu) : generator(seed) {}

    void Seed(uint64_t seed) { generator.seed(seed); }
    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive]; returns minInclusive when max < min.
    float Range(float minInclusive, float maxInclusive);
    // [0, 1]
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 generator;
};

} // namespace reelbay
