/*
 * Measures interleaved samples for peak, RMS, true peak and gated K-weighted loudness.
 * MeasureLoudness finds peak and RMS in one pass and leaves the rest to TruePeakDbfs and
 * IntegratedLoudnessLufs, the latter a LoudnessMeter fed in one go. The meter filters each
 * channel, sums the squares into 100 ms steps and forms its overlapping blocks only when
 * IntegratedLufs is called. Filter state and the unfinished step carry over between Add calls, so
 * stretches must be fed in order.
 */
#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace reelbay {

namespace {

constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();

double ToDb(double amplitude) {
    return amplitude > 0.0 ? 20.0 * std::log10(amplitude) : kMinusInfinity;
}

// The factor is 10, not 20, because a mean square is already a power: 0.01 gives -20.691.
double BlockLoudness(double meanSquare) {
    return meanSquare > 0.0 ? -0.691 + 10.0 * std::log10(meanSquare) : kMinusInfinity;
}

// The largest magnitude of the signal at four points per sample: the samples themselves and
// three in between, interpolated by a Hann-windowed sinc of 12 taps per phase.
double TruePeak(const std::vector<float>& samples, size_t channels) {
    // With kBefore = 5, window[5] is the sample itself and the interpolated points lie between
    // window[5] and window[6].
    constexpr int kPhases = 4, kTaps = 12, kBefore = kTaps / 2 - 1;
    double taps[kPhases][kTaps];
    // Phase 0 is the sample itself and is read directly, so its row stays unfilled. For the other
    // phases x is never a whole number, which keeps the sinc from dividing by zero; it runs from
    // -5.75 to 5.75, inside the window's half width of 6.
    for (int p = 1; p < kPhases; ++p) {
        for (int k = 0; k < kTaps; ++k) {
            double x = (k - kBefore) - static_cast<double>(p) / kPhases; // distance to the point
            double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / (kTaps / 2));
            taps[p][k] = sinc * window;
        }
    }
    double weight = 1.0; // the most any interpolated point can be, over the largest sample
    for (int p = 1; p < kPhases; ++p) {
        double sum = 0.0;
        for (double tap : taps[p])
            sum += std::fabs(tap);
        weight = std::max(weight, sum);
    }
    const size_t frames = samples.size() / channels;
    double peak = 0.0;
    // One channel at a time, padded with silence at both ends.
    std::vector<double> padded(frames + kTaps, 0.0);
    for (size_t c = 0; c < channels; ++c) {
        // The padding is 5 zeros in front and 7 behind. Each channel overwrites the same middle
        // part, so the buffer can be reused without clearing.
        for (size_t i = 0; i < frames; ++i)
            padded[i + kBefore] = samples[i * channels + c];
        // A stretch whose loudest sample, times the taps' total weight, cannot beat the peak
        // found so far is skipped: most of a long sound is.
        constexpr size_t kStretch = 256;
        for (size_t first = 0; first < frames; first += kStretch) {
            const size_t last = std::min(frames, first + kStretch);
            double loudest = 0.0;
            // The last frame's taps reach 11 samples further, so those count towards the bound
            // too.
            for (size_t i = first; i < last + kTaps - 1; ++i)
                loudest = std::max(loudest, std::fabs(padded[i]));
            // The peak carries over from channel to channel, so a loud first channel lets more of
            // the later ones be skipped. Silence is skipped as well, since 0 <= 0.
            if (loudest * weight <= peak)
                continue;
            for (size_t i = first; i < last; ++i) {
                const double* window = &padded[i];
                peak = std::max(peak, std::fabs(window[kBefore]));
                for (int p = 1; p < kPhases; ++p) {
                    double v = 0.0;
                    for (int k = 0; k < kTaps; ++k)
                        v += taps[p][k] * window[k];
                    peak = std::max(peak, std::fabs(v));
                }
            }
        }
    }
    return peak;
}

} // namespace

LoudnessReport MeasureLoudness(const std::vector<float>& samples, int channelCount, int sampleRate) {
    LoudnessReport report{kMinusInfinity, kMinusInfinity, kMinusInfinity, kMinusInfinity, 0.0};
    if (channelCount <= 0 || sampleRate <= 0 || samples.empty())
        return report;
    double peak = 0.0, sumSquares = 0.0;
    for (float s : samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
        sumSquares += static_cast<double>(s) * s;
    }
    report.seconds = static_cast<double>(samples.size() / static_cast<size_t>(channelCount)) / sampleRate;
    report.samplePeakDbfs = ToDb(peak);
    // A full-scale square wave is 0 dBFS RMS.
    report.rmsDbfs = ToDb(std::sqrt(sumSquares / static_cast<double>(samples.size())));
    report.truePeakDbfs = TruePeakDbfs(samples, channelCount);
    report.integratedLufs = IntegratedLoudnessLufs(samples, channelCount, sampleRate);
    return report;
}

double IntegratedLoudnessLufs(const std::vector<float>& samples, int channelCount, int sampleRate) {
    if (channelCount <= 0 || sampleRate <= 0)
        return kMinusInfinity;
    LoudnessMeter meter(channelCount, sampleRate);
    meter.Add(samples.data(), samples.size() / static_cast<size_t>(channelCount));
    return meter.IntegratedLufs();
}

// The two K-weighting stages, from their analogue prototypes by the bilinear transform, so any
// sample rate gets the filter the standard tabulates for 48 kHz.
LoudnessMeter::Biquad LoudnessMeter::HighShelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    // The tangent prewarps the frequency, so the bilinear transform puts the filter's corner at f0
    // for the given rate.
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

LoudnessMeter::Biquad LoudnessMeter::HighPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    // The numerator coefficients add up to zero, so a constant offset in the sound fades out of
    // the measurement.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The lower limits of 1 keep the step length from being zero, which IntegratedLufs divides by. At
// 48000 Hz a step is 4800 frames.
LoudnessMeter::LoudnessMeter(int channelCount, int sampleRate)
    : channels(static_cast<size_t>(std::max(1, channelCount))),
      framesPerStep(static_cast<size_t>(std::max(1, sampleRate / 10))),
      shelves(channels, HighShelf(std::max(1, sampleRate))),
      passes(channels, HighPass(std::max(1, sampleRate))) {}

void LoudnessMeter::Add(const float* interleaved, size_t frames) {
    for (size_t i = 0; i < frames; ++i) {
        for (size_t c = 0; c < channels; ++c) {
            double y = passes[c].Step(shelves[c].Step(interleaved[i * channels + c]));
            energy += y * y;
        }
        // Only whole steps are stored; a remainder waits for the next Add and is not part of the
        // reading until its step is full.
        if (++framesInStep == framesPerStep) {
            stepEnergy.push_back(energy);
            energy = 0.0;
            framesInStep = 0;
        }
    }
}

double LoudnessMeter::IntegratedLufs() const {
    // 400 ms blocks overlapping by 75 %: four steps each.
    std::vector<double> blocks;
    // Adding 4 on the left avoids an unsigned underflow when there are fewer than four steps. One
    // second makes 10 steps and so 7 blocks.
    for (size_t s = 0; s + 4 <= stepEnergy.size(); ++s) {
        double sum = stepEnergy[s] + stepEnergy[s + 1] + stepEnergy[s + 2] + stepEnergy[s + 3];
        // Divided by frames, not by samples, so channels are summed: the same signal on two
        // channels reads about 3 dB higher than on one.
        blocks.push_back(sum / static_cast<double>(4 * framesPerStep));
    }
    // Averages the mean squares rather than the decibel values, and gives 0 when no block passes
    // the gate.
    auto gatedMean = [&](double gateLufs) {
        double sum = 0.0;
        size_t count = 0;
        for (double meanSquare : blocks) {
            if (BlockLoudness(meanSquare) > gateLufs) {
                sum += meanSquare;
                ++count;
            }
        }
        return count ? sum / static_cast<double>(count) : 0.0;
    };
    const double absoluteGated = gatedMean(-70.0);
    if (absoluteGated <= 0.0)
        return kMinusInfinity;
    // The second gate follows the sound: a first mean of -20 LUFS puts it at -30. The loudest
    // block is at least as loud as that mean, so something always passes.
    return BlockLoudness(gatedMean(BlockLoudness(absoluteGated) - 10.0));
}

double TruePeakDbfs(const std::vector<float>& samples, int channelCount) {
    return channelCount > 0 ? ToDb(TruePeak(samples, static_cast<size_t>(channelCount))) : kMinusInfinity;
}

LoudnessReport MeasureLoudness(const std::vector<int16_t>& samples, int channelCount, int sampleRate) {
    // Dividing by 32768 maps -32768 to exactly -1, while 32767 ends just below 1.
    std::vector<float> scaled(samples.size());
    std::transform(samples.begin(), samples.end(), scaled.begin(),
                   [](int16_t s) { return static_cast<float>(s) / 32768.0f; });
    return MeasureLoudness(scaled, channelCount, sampleRate);
}

} // namespace reelbay
