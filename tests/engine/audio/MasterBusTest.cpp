// The master bus: a quiet mix passes at the bus's gain, a loud one never passes the ceiling.
#include "engine/audio/MasterBus.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace reelbay {
namespace {

constexpr int kBusRate = 44100;

// A stereo sine of `amplitude` (of full scale) on the left and `rightShare` of it on the right.
std::vector<int16_t> Sine(double amplitude, double seconds, double rightShare = 1.0) {
    std::vector<int16_t> out;
    for (int i = 0; i < static_cast<int>(seconds * kBusRate); ++i) {
        double v = amplitude * std::sin(2.0 * std::numbers::pi * 440.0 * i / kBusRate) * 32767.0;
        out.push_back(static_cast<int16_t>(std::lround(v)));
        out.push_back(static_cast<int16_t>(std::lround(v * rightShare)));
    }
    return out;
}

int Peak(const std::vector<int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

TEST(MasterBusTest, AQuietMixComesOutAtTheBusGainALittleLate) {
    const std::vector<int16_t> in = Sine(0.1, 0.2);
    std::vector<int16_t> out = in;
    MasterBus bus(kBusRate, 2);
    bus.Process(out.data(), out.size());
    const size_t late = 2 * MasterBus::kLookAhead;
    for (size_t i = 0; i < late; ++i)
        ASSERT_EQ(out[i], 0) << "the look-ahead starts in silence";
    for (size_t i = late; i < out.size(); ++i)
        ASSERT_NEAR(out[i], in[i - late] * MasterBus::kMakeUp, 1.5) << i;
}

TEST(MasterBusTest, ALoudMixNeverPassesTheCeilingAndTheGainComesBackAfterIt) {
    // Twice full scale after the bus's gain, then quiet again.
    std::vector<int16_t> in = Sine(2.0 / MasterBus::kMakeUp, 0.5);
    const std::vector<int16_t> quiet = Sine(0.1, 1.0);
    in.insert(in.end(), quiet.begin(), quiet.end());
    std::vector<int16_t> out = in;
    MasterBus bus(kBusRate, 2);
    // In pieces of any size, as the sound card asks for them.
    for (size_t at = 0, piece = 2; at < out.size(); at += piece, piece = piece * 3 % 4094 + 2)
        bus.Process(out.data() + at, std::min(piece, out.size() - at));
    EXPECT_LE(Peak(out), std::lround(MasterBus::kCeiling * 32767.0));
    EXPECT_GT(Peak(out, 0, kBusRate), std::lround(MasterBus::kCeiling * 32767.0 * 0.98))
        << "as loud as allowed";
    // Half a second after the loud part the quiet one is back at the bus's gain.
    const size_t from = 2 * static_cast<size_t>(kBusRate);
    const double expected = Peak(in, from) * static_cast<double>(MasterBus::kMakeUp);
    EXPECT_NEAR(Peak(out, from), expected, 0.02 * expected);
}

TEST(MasterBusTest, BothSidesShareTheGain) {
    std::vector<int16_t> in = Sine(2.0 / MasterBus::kMakeUp, 0.5, 0.25); // loud left, quiet right
    std::vector<int16_t> out = in;
    MasterBus bus(kBusRate, 2);
    bus.Process(out.data(), out.size());
    int peaks[2] = {0, 0}; // left, right, once the gain has settled
    for (size_t i = static_cast<size_t>(kBusRate / 2); i < out.size(); ++i)
        peaks[i % 2] = std::max(peaks[i % 2], std::abs(static_cast<int>(out[i])));
    EXPECT_NEAR(static_cast<double>(peaks[1]) / peaks[0], 0.25, 0.01)
        << "the quiet side is turned down with the loud one";
}

} // namespace
} // namespace reelbay
