#include "engine/audio/MasterBus.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

MasterBus::MasterBus(int sampleRate, int channelCount)
    : channels(std::max(1, channelCount)),
      // The gain is within 1 % of where a peak needs it by the time the peak comes out.
      attack(1.0f - std::exp(-5.0f / kLookAhead)),
      release(1.0f - std::exp(-1.0f / (0.1f * static_cast<float>(std::max(1, sampleRate))))),
      delayed(static_cast<size_t>((kLookAhead + 1) * channels), 0.0f),
      needed(static_cast<size_t>(kLookAhead + 1), 1.0f) {}

void MasterBus::Process(int16_t* samples, size_t sampleCount) {
    const auto stride = static_cast<size_t>(channels);
    const size_t frames = needed.size();
    for (size_t frame = 0; frame + stride <= sampleCount; frame += stride) {
        int16_t* io = samples + frame;
        float peak = 0.0f;
        for (size_t c = 0; c < stride; ++c) {
            float v = static_cast<float>(io[c]) / 32768.0f * kMakeUp;
            delayed[at * stride + c] = v;
            peak = std::max(peak, std::fabs(v));
        }
        const bool wasLimiting = needed[at] < 1.0f;
        needed[at] = peak > kCeiling ? kCeiling / peak : 1.0f;
        limitingFrames += (needed[at] < 1.0f) - wasLimiting;
        // Most of the time nothing in the window needs limiting.
        const float target = limitingFrames ? *std::min_element(needed.begin(), needed.end()) : 1.0f;
        gain += (target - gain) * (target < gain ? attack : release);
        // The oldest frame of the ring goes out.
        const size_t out = (at + 1) % frames;
        for (size_t c = 0; c < stride; ++c) {
            float v = std::clamp(delayed[out * stride + c] * gain, -kCeiling, kCeiling);
            io[c] = static_cast<int16_t>(std::lround(v * 32767.0f));
        }
        at = out;
    }
}

} // namespace reelbay
