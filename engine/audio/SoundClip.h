#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace reelbay {

// A named sound asset: its length and, when it has been synthesised or loaded, its interleaved
// 16-bit PCM samples (the format a chunk-based backend plays directly). A clip without samples
// still has a length, so the null mixer can time it.
//
// Clips are immutable and shared as std::shared_ptr<const SoundClip>: the asset tables hold
// one reference, and a channel and the mixer hold more while the clip is set or still sounding,
// so swapping a channel's clip can never free samples a backend is still reading.
class SoundClip {
public:
    // A clip known only by name and length (seconds, finite and >= 0).
    SoundClip(std::string name, float lengthSeconds);
    // A clip with samples; its length follows from them. The sample rate and channel count must
    // be positive and the samples a whole number of frames.
    SoundClip(std::string name, std::vector<int16_t> interleavedSamples, int sampleRate, int channelCount);

    const std::string& Name() const { return name; }
    float LengthSeconds() const { return lengthSeconds; }
    bool HasSamples() const { return !samples.empty(); }
    // Interleaved: frame 0 channel 0, frame 0 channel 1, frame 1 channel 0, ...
    const std::vector<int16_t>& Samples() const { return samples; }
    int SampleRate() const { return sampleRate; }
    int ChannelCount() const { return channelCount; }

private:
    std::string name;
    float lengthSeconds = 0.0f;
    std::vector<int16_t> samples;
    int sampleRate = 0;
    int channelCount = 0;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

} // namespace reelbay
