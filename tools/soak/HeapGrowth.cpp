/*
 * Adds up the bytes malloc reports as in use and fits a straight line through them over game
 * minutes.
 */
#include "tools/soak/HeapGrowth.h"

#include <malloc.h>

namespace reelbay {

size_t HeapGrowth::HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void HeapGrowth::Sample(double gameMinutes) {
    samples.push_back({gameMinutes, static_cast<double>(HeapInUse())});
}

double HeapGrowth::BytesPerMinute(double warmUpMinutes) const {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Point& p : samples) {
        if (p.minutes < warmUpMinutes)
            continue;
        n += 1;
        sx += p.minutes;
        sy += p.bytes;
        sxx += p.minutes * p.minutes;
        sxy += p.minutes * p.bytes;
    }
    // Zero when all kept samples share one minute, so the test below also prevents a division by
    // zero.
    const double spread = n * sxx - sx * sx;
    if (n < 8 || spread <= 0)
        return 0.0;
    return (n * sxy - sx * sy) / spread;
}

} // namespace reelbay
