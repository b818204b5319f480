#include "engine/core/Physics.h"

#include "engine/core/Collider.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace reelbay {

namespace {
bool ByCreation(const Collider* a, const Collider* b) {
    return a->CreationIndex() < b->CreationIndex();
}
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
    std::vector<Collider::WorldShape> shapes;
    shapes.reserve(live.size());
    for (const Collider* c : live)
        shapes.push_back(c->ComputeWorldShape());

    std::vector<uint64_t> now;
    std::vector<std::pair<Collider*, Collider*>> began;
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            if (&live[i]->Object() == &live[j]->Object())
                continue;
            if (!ShapesOverlap(shapes[i], shapes[j]))
                continue;
            uint64_t key = PairKey(live[i], live[j]);
            now.push_back(key);
            if (!std::binary_search(touching.begin(), touching.end(), key))
                began.emplace_back(live[i], live[j]);
        }
    }
    std::sort(now.begin(), now.end());
    touching = std::move(now);
    return began;
}

Collider* Physics::ColliderAt(Vec2 world) const {
    Collider* best = nullptr;
    float bestZ = 0.0f;
    for (Collider* c : live) {
        if (!c->ContainsPoint(world))
            continue;
        float z = c->Object().Position().z;
        if (!best || z <= bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

} // namespace reelbay
