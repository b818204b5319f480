#include "engine/audio/Spectrum.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace reelbay {
namespace {

constexpr int kSpectrumRate = 44100;

std::vector<float> Tones(std::initializer_list<std::pair<double, double>> hzAndAmplitude, double seconds) {
    std::vector<float> out(static_cast<size_t>(seconds * kSpectrumRate), 0.0f);
    for (size_t i = 0; i < out.size(); ++i)
        for (auto [hz, amplitude] : hzAndAmplitude)
            out[i] += static_cast<float>(
                amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kSpectrumRate));
    return out;
}

TEST(SpectrumTest, FindsTheStrongestToneAndTheBalancePoint) {
    const double band = static_cast<double>(kSpectrumRate) / 2048;
    SpectrumSummary one = SummariseSpectrum(Tones({{1000, 0.5}}, 0.5), kSpectrumRate);
    EXPECT_NEAR(one.peakHz, 1000, band);
    EXPECT_NEAR(one.centroidHz, 1000, band);
    // Two tones of about equal strength (each in the middle of a band) balance halfway; the
    // louder one is the peak.
    SpectrumSummary two =
        SummariseSpectrum(Tones({{22 * band, 0.3}, {140 * band, 0.31}}, 0.5), kSpectrumRate);
    EXPECT_NEAR(two.peakHz, 140 * band, 1.0);
    EXPECT_NEAR(two.centroidHz, 81 * band, 3 * band);
    // Shorter than one frame: padded, still found.
    EXPECT_NEAR(SummariseSpectrum(Tones({{2000, 0.5}}, 0.02), kSpectrumRate).peakHz, 2000, 2 * band);
    EXPECT_EQ(SummariseSpectrum(std::vector<float>(4096, 0.0f), kSpectrumRate).centroidHz, 0.0);
}

} // namespace
} // namespace reelbay
