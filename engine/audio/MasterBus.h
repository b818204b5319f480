#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace reelbay {

// The last stage of the mix, the same on the sound card and in a recording. Channels reach
// the mix at kHeadroom of their volume, so a crowded moment (the level music, the reel, a
// catch and a cheer at once) sums without clipping; the bus then brings the sum back up by
// kMakeUp and a peak limiter keeps every sample at or under kCeiling (−1.5 dBFS, so that the
// peaks between the samples stay under −1 dBFS too).
//
// The limiter looks kLookAhead frames ahead: the output is that much late, and the gain starts
// to fall before a peak arrives instead of biting into it; it recovers over about 100 ms. Both
// channels share one gain, so a limited moment does not pull the sound to one side.
class MasterBus {
public:
    static constexpr float kHeadroom = 0.5f;
    static constexpr float kDrive = 1.2589f; // +2 dB
    static constexpr float kMakeUp = kDrive / kHeadroom;
    static constexpr float kCeiling = 0.8414f; // −1.5 dBFS
    static constexpr int kLookAhead = 64;      // 1.5 ms at 44.1 kHz

    MasterBus(int sampleRate, int channelCount);

    // In place, interleaved; any length (the state carries over between calls).
    void Process(int16_t* samples, size_t sampleCount);

    int ChannelCount() const { return channels; }

private:
    int channels;
    float attack, release;
    float gain = 1.0f;
    // The last kLookAhead + 1 frames (delayed samples and the gain each frame needs), as rings.
    std::vector<float> delayed;
    std::vector<float> needed;
    size_t at = 0;
    int limitingFrames = 0; // of the ring, those that need a gain under 1
};

} // namespace reelbay
