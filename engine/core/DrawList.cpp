/*
 * Puts a frame's quads in back-to-front drawing order.
 */
#include "engine/core/DrawList.h"

#include <algorithm>

namespace reelbay {

void DrawList::Sort() {
    // std::sort is not stable, so each quad's index, taken before anything moves, settles full
    // ties in submission order.
    for (size_t i = 0; i < quads.size(); ++i)
        quads[i].sequence = i;
    std::sort(quads.begin(), quads.end(), [](const DrawQuad& l, const DrawQuad& r) {
        if (l.layer != r.layer)
            return l.layer < r.layer;
        if (l.order != r.order)
            return l.order < r.order;
        if (l.depth != r.depth)
            return l.depth > r.depth;
        return l.sequence < r.sequence;
    });
}

} // namespace reelbay
