#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace reelbay {

// The heap the game holds, sampled at the same moment of every lap (the map, between levels,
// with the last level's sea gone), and whether it rises steadily with game time. Heap bytes in
// use, not the resident size: freed memory the allocator keeps, and page rounding, would hide
// a leak of a kilobyte a minute.
class HeapGrowth {
public:
    // Bytes the allocator has handed out and not had back.
    static size_t HeapInUse();

    void Sample(double gameMinutes);
    // Least-squares slope over the samples after the first `warmUpMinutes` (caches fill, the
    // sea's pools reach their sizes), in bytes per game minute; 0 with fewer than 8 samples.
    double BytesPerMinute(double warmUpMinutes) const;
    size_t SampleCount() const { return samples.size(); }

private:
    struct Point {
        double minutes;
        double bytes;
    };
    std::vector<Point> samples;
};

} // namespace reelbay
