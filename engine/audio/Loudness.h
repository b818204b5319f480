#pragma once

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

} // namespace reelbay
