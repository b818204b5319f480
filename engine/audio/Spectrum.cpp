/*
 * Measures where a sound's energy lies. SummariseSpectrum cuts the sound into windowed,
 * overlapping frames, transforms each with Fft, and sums the magnitudes per frequency bin. From
 * those sums it takes the strongest bin and the energy-weighted mean.
 */
#include "engine/audio/Spectrum.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace reelbay {

namespace {

constexpr size_t kFrame = 2048;

// In place, radix 2; `data.size()` a power of two.
void Fft(std::vector<std::complex<double>>& data) {
    const size_t n = data.size();
    // Puts the elements in bit-reversed order, which the passes below need. `j` is `i` with its
    // bits mirrored, counted up from the top bit: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6.
    // Testing i < j swaps each pair once, not back again.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }
    // Each pass joins neighbouring transforms of half the length into one of `length`, until a
    // single one covers all the data.
    for (size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> w(1.0);
            for (size_t k = 0; k < length / 2; ++k) {
                std::complex<double> even = data[start + k], odd = data[start + k + length / 2] * w;
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
                w *= step;
            }
        }
    }
}

} // namespace

SpectrumSummary SummariseSpectrum(const std::vector<float>& mono, int sampleRate) {
    std::vector<double> magnitude(kFrame / 2, 0.0);
    std::vector<std::complex<double>> frame(kFrame);
    // The first frame runs however short the sound is; later ones must fit whole. 5000 samples
    // give frames at 0, 1024 and 2048.
    for (size_t start = 0; start == 0 || start + kFrame <= mono.size(); start += kFrame / 2) {
        for (size_t i = 0; i < kFrame; ++i) {
            double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kFrame);
            frame[i] = start + i < mono.size() ? mono[start + i] * window : 0.0;
        }
        Fft(frame);
        // Bin 0, the constant offset, is left out, and the upper half mirrors the lower for real
        // input. The sums need no division by the frame count, as neither result depends on scale.
        for (size_t k = 1; k < kFrame / 2; ++k)
            magnitude[k] += std::abs(frame[k]);
    }
    SpectrumSummary summary;
    // At 44100 Hz a bin is about 21.5 Hz wide, which is the finest step `peakHz` can show.
    const double binHz = static_cast<double>(sampleRate) / kFrame;
    double total = 0.0, weighted = 0.0, strongest = 0.0;
    for (size_t k = 1; k < kFrame / 2; ++k) {
        const double energy = magnitude[k] * magnitude[k];
        total += energy;
        weighted += energy * static_cast<double>(k) * binHz;
        if (magnitude[k] > strongest) {
            strongest = magnitude[k];
            summary.peakHz = static_cast<double>(k) * binHz;
        }
    }
    // Silence has no energy, so this avoids 0/0; `peakHz` stays 0 as well.
    summary.centroidHz = total > 0.0 ? weighted / total : 0.0;
    return summary;
}

} // namespace reelbay
