/*
 * Builds a clip from a bare length or from samples, whose length it works out. Either way,
 * unusable values throw std::invalid_argument, so no half-valid clip comes to exist.
 */
#include "engine/audio/SoundClip.h"

#include <cmath>
#include <stdexcept>

namespace reelbay {

SoundClip::SoundClip(std::string clipName, float length) : name(std::move(clipName)), lengthSeconds(length) {
    if (!std::isfinite(length) || length < 0.0f)
        throw std::invalid_argument("SoundClip '" + name + "': length " + std::to_string(length) +
                                    " is not a duration in seconds");
}

SoundClip::SoundClip(std::string clipName, std::vector<int16_t> interleavedSamples, int rate, int channels)
    : name(std::move(clipName)), samples(std::move(interleavedSamples)), sampleRate(rate),
      channelCount(channels) {
    // Must come before the remainder and the division below, which need a positive divisor. The
    // message uses `name` because `clipName` has been moved from.
    if (rate <= 0 || channels <= 0)
        throw std::invalid_argument("SoundClip '" + name + "': sample rate " + std::to_string(rate) +
                                    " and channel count " + std::to_string(channels) + " must be positive");
    if (samples.size() % static_cast<size_t>(channels) != 0)
        throw std::invalid_argument("SoundClip '" + name + "': " + std::to_string(samples.size()) +
                                    " samples is not a whole number of " + std::to_string(channels) +
                                    "-channel frames");
    size_t frames = samples.size() / static_cast<size_t>(channels);
    // Divides in double and narrows last: 22050 frames at 44100 Hz give 0.5 s.
    lengthSeconds = static_cast<float>(static_cast<double>(frames) / rate);
}

} // namespace reelbay
