#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace reelbay {

// How loud a stretch of sound is, the way a broadcast meter reads it:
// - integratedLufs: ITU-R BS.1770-4 / EBU R128 integrated loudness. K-weighting (a high shelf
//   near 1.7 kHz and a high-pass near 38 Hz), mean square per 400 ms block with blocks every
//   100 ms, channels summed with weight 1 (left and right), blocks below −70 LUFS dropped, then
//   blocks more than 10 LU below the mean of the rest dropped. A mono 997 Hz sine at −20 dBFS
//   reads −23.0; the same sine on both channels reads −20.0.
// - samplePeakDbfs: the largest sample; truePeakDbfs: the peak of the signal between its samples
//   too, estimated by 4× oversampling as BS.1770 Annex 2 does.
// - rmsDbfs: plain RMS over every sample of every channel (0 dBFS is a full-scale square wave).
// Silence reads −inf wherever there is nothing to measure (and for a sound shorter than a block).
struct LoudnessReport {
    double integratedLufs;
    double samplePeakDbfs;
    double truePeakDbfs;
    double rmsDbfs;
    double seconds;
};

// `samples` interleaved, full scale ±1.
LoudnessReport MeasureLoudness(const std::vector<float>& samples, int channelCount, int sampleRate);
// 16-bit PCM, full scale ±32768.
LoudnessReport MeasureLoudness(const std::vector<int16_t>& samples, int channelCount, int sampleRate);
// The report's parts on their own (the true peak is the slow one).
double IntegratedLoudnessLufs(const std::vector<float>& samples, int channelCount, int sampleRate);
double TruePeakDbfs(const std::vector<float>& samples, int channelCount);

// The integrated loudness of a sound fed a stretch at a time, for a caller that cannot hold up
// its thread for the whole of a long one. Reads what IntegratedLoudnessLufs reads.
class LoudnessMeter {
public:
    LoudnessMeter(int channelCount, int sampleRate);
    // `frames` interleaved frames, full scale ±1.
    void Add(const float* interleaved, size_t frames);
    double IntegratedLufs() const;

private:
    // A direct-form-I biquad, b over a with a0 = 1.
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double Step(double x) {
            double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            return y;
        }
    };
    static Biquad HighShelf(int rate);
    static Biquad HighPass(int rate);

    size_t channels;
    size_t framesPerStep;                // 100 ms
    std::vector<Biquad> shelves, passes; // the K-weighting of each channel
    std::vector<double> stepEnergy;      // squared K-weighted samples per whole 100 ms step
    double energy = 0.0;                 // of the step being filled
    size_t framesInStep = 0;
};

} // namespace reelbay
