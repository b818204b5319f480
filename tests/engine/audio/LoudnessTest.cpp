// The loudness meter against the reference signals of the loudness standards.
#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace reelbay {
namespace {

constexpr int kLoudnessRate = 48000;

// A sine in dBFS of its peak, on `channels` channels at once, appended for `seconds`.
void AppendSine(std::vector<float>& out, int channels, double hz, double dbfs, double seconds,
                double phase = 0) {
    const double amplitude = std::pow(10.0, dbfs / 20.0);
    const auto frames = static_cast<size_t>(seconds * kLoudnessRate);
    const size_t start = out.size() / static_cast<size_t>(channels);
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(start + i) / kLoudnessRate;
        auto v = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * t + phase));
        for (int c = 0; c < channels; ++c)
            out.push_back(v);
    }
}

struct Segment {
    double dbfs;
    double seconds;
};

struct IntegratedCase {
    const char* name;
    int channels;
    double hz;
    std::vector<Segment> segments;
    double expectedLufs;
};

// The first four are the EBU's test signals (Tech 3341): the third and fourth only read
// right when both gates work, since their quiet parts would otherwise pull the figure down.
TEST(LoudnessTest, IntegratedLoudnessOfTheReferenceSignals) {
    const IntegratedCase cases[] = {
        {"stereo 1 kHz at -23 dBFS", 2, 1000, {{-23, 20}}, -23.0},
        {"stereo 1 kHz at -33 dBFS", 2, 1000, {{-33, 20}}, -33.0},
        {"quiet parts under the relative gate", 2, 1000, {{-36, 10}, {-23, 60}, {-36, 10}}, -23.0},
        {"near silence under the absolute gate",
         2,
         1000,
         {{-72, 10}, {-36, 10}, {-23, 60}, {-36, 10}, {-72, 10}},
         -23.0},
        {"mono 997 Hz at -20 dBFS", 1, 997, {{-20, 20}}, -23.0},
    };
    for (const auto& c : cases) {
        std::vector<float> samples;
        for (const Segment& s : c.segments)
            AppendSine(samples, c.channels, c.hz, s.dbfs, s.seconds);
        EXPECT_NEAR(IntegratedLoudnessLufs(samples, c.channels, kLoudnessRate), c.expectedLufs, 0.1)
            << c.name;
    }
}

// A long sound is measured a stretch at a time on the browser's thread: however it is cut,
// the meter reads what it reads of the whole (the filters and the 100 ms steps carry over).
TEST(LoudnessTest, AMeterFedInStretchesReadsWhatTheWholeSoundReads) {
    std::vector<float> samples;
    for (const Segment& s : {Segment{-36, 2}, Segment{-23, 3}, Segment{-36, 1}})
        AppendSine(samples, 2, 1000, s.dbfs, s.seconds);
    const double whole = IntegratedLoudnessLufs(samples, 2, kLoudnessRate);
    ASSERT_TRUE(std::isfinite(whole));
    const size_t frames = samples.size() / 2;
    for (size_t stretch : {size_t{1}, size_t{7}, size_t{4800}, size_t{4801}, frames}) {
        LoudnessMeter meter(2, kLoudnessRate);
        for (size_t at = 0; at < frames; at += stretch)
            meter.Add(samples.data() + 2 * at, std::min(stretch, frames - at));
        EXPECT_NEAR(meter.IntegratedLufs(), whole, 1e-9) << "stretches of " << stretch << " frames";
    }
}

TEST(LoudnessTest, PeaksAndRms) {
    // A quarter of the sample rate, 45° off: every sample lands 3 dB below the crest, which
    // only the oversampled peak sees.
    std::vector<float> between;
    AppendSine(between, 2, kLoudnessRate / 4.0, -6.0, 1.0, std::numbers::pi / 4);
    LoudnessReport r = MeasureLoudness(between, 2, kLoudnessRate);
    EXPECT_NEAR(r.samplePeakDbfs, -9.01, 0.05);
    EXPECT_NEAR(r.truePeakDbfs, -6.0, 0.3);
    EXPECT_NEAR(r.rmsDbfs, -9.01, 0.05) << "a sine's RMS is 3 dB under its crest";

    std::vector<int16_t> pcm(2 * kLoudnessRate, 0);
    for (size_t i = 0; i < pcm.size(); i += 4)
        pcm[i] = pcm[i + 1] = 16384; // half scale, on one frame of every two
    r = MeasureLoudness(pcm, 2, kLoudnessRate);
    EXPECT_NEAR(r.samplePeakDbfs, -6.02, 0.01);
    EXPECT_NEAR(r.rmsDbfs, -9.03, 0.01);
    EXPECT_NEAR(r.seconds, 1.0, 1e-9);
}

TEST(LoudnessTest, SilenceAndTooShortASoundReadMinusInfinity) {
    std::vector<float> silence(2 * kLoudnessRate, 0.0f);
    LoudnessReport r = MeasureLoudness(silence, 2, kLoudnessRate);
    EXPECT_TRUE(std::isinf(r.integratedLufs) && r.integratedLufs < 0);
    EXPECT_TRUE(std::isinf(r.samplePeakDbfs) && r.samplePeakDbfs < 0);
    std::vector<float> blip;
    AppendSine(blip, 2, 1000, -10, 0.3); // under one 400 ms block
    EXPECT_TRUE(std::isinf(MeasureLoudness(blip, 2, kLoudnessRate).integratedLufs));
    EXPECT_TRUE(std::isinf(MeasureLoudness(std::vector<float>{}, 2, kLoudnessRate).rmsDbfs));
}

} // namespace
} // namespace reelbay
