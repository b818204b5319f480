/*
 * Tracks which live colliders overlap and reports each contact when it begins. Add and Remove keep
 * the live list sorted by creation index. Step sweeps that list, compares this step's pair keys
 * with those of the previous one and leaves the new set for the next call. ColliderAt reads the
 * same list and leaves the contact state alone.
 */
#include "engine/core/Physics.h"

#include "engine/core/Collider.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace reelbay {

namespace {
bool ByCreation(const Collider* a, const Collider* b) {
    return a->CreationIndex() < b->CreationIndex();
}
// Packs both creation indices into one sortable number, the first in the upper half: 3 and 7 give
// (3 << 32) | 7. Step passes the lower index first, so a pair has one key whichever way the sweep
// met it.
uint64_t PairKey(const Collider* a, const Collider* b) {
    return (a->CreationIndex() << 32) | (b->CreationIndex() & 0xffffffffu);
}
} // namespace

void Physics::Add(Collider& collider) {
    auto it = std::lower_bound(live.begin(), live.end(), &collider, ByCreation);
    if (it == live.end() || *it != &collider)
        live.insert(it, &collider);
}

void Physics::Remove(Collider& collider) {
    auto it = std::lower_bound(live.begin(), live.end(), &collider, ByCreation);
    if (it != live.end() && *it == &collider)
        live.erase(it);
    // Forget its contacts, so switching it back on reports them again.
    uint64_t id = collider.CreationIndex() & 0xffffffffu;
    touching.erase(
        std::remove_if(touching.begin(), touching.end(),
                       [id](uint64_t key) { return (key >> 32) == id || (key & 0xffffffffu) == id; }),
        touching.end());
}

std::vector<std::pair<Collider*, Collider*>> Physics::Step() {
    entries.clear();
    for (Collider* c : live)
        entries.push_back({c, c->ComputeWorldShape()});
    // Sweep along x: only shapes whose x ranges overlap are tested.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.shape.min.x < b.shape.min.x; });

    now.clear();
    std::vector<std::pair<Collider*, Collider*>> began;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Entries are sorted by left edge, so the first one that starts past this right edge ends
        // the search. Edges that just meet are still tested.
        for (size_t j = i + 1; j < entries.size() && entries[j].shape.min.x <= entries[i].shape.max.x; ++j) {
            Collider* a = entries[i].collider;
            Collider* b = entries[j].collider;
            if (&a->Object() == &b->Object() || !ShapesOverlap(entries[i].shape, entries[j].shape))
                continue;
            if (b->CreationIndex() < a->CreationIndex())
                std::swap(a, b);
            uint64_t key = PairKey(a, b);
            now.push_back(key);
            // Needs `touching` sorted; until the swap below it holds the keys of the last step.
            if (!std::binary_search(touching.begin(), touching.end(), key))
                began.emplace_back(a, b);
        }
    }
    std::sort(now.begin(), now.end());
    touching.swap(now);
    // Report in creation order, whatever the sweep order was.
    std::sort(began.begin(), began.end(), [](const auto& l, const auto& r) {
        return PairKey(l.first, l.second) < PairKey(r.first, r.second);
    });
    return began;
}

Collider* Physics::ColliderAt(Vec2 world) const {
    Collider* best = nullptr;
    float bestZ = 0.0f;
    for (Collider* c : live) {
        if (!c->ContainsPoint(world))
            continue;
        float z = c->Object().Position().z;
        // Colliders come in creation order, so `<=` lets the later one win a tie in z.
        if (!best || z <= bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

} // namespace reelbay
