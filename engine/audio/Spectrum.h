#pragma once

#include <vector>

namespace reelbay {

// Where a sound's energy lies, for checking a synthesised clip without listening to it: the
// magnitude spectrum averaged over Hann-windowed frames of 2048 samples, half overlapping.
struct SpectrumSummary {
    double peakHz = 0;     // the strongest band's centre
    double centroidHz = 0; // the energy-weighted mean frequency
};

// `mono` at `sampleRate`; a sound shorter than a frame is padded with silence.
SpectrumSummary SummariseSpectrum(const std::vector<float>& mono, int sampleRate);

} // namespace reelbay
