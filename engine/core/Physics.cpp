/*
 * Finds overlapping colliders and reports the pairs that began touching since the step before.
 * Colliders are held in creation order for point queries, and again in groups sharing one category
 * and mask, so filters are compared once per pair of groups instead of per pair of colliders.
 * Step() moves colliders whose filter changed, refreshes shapes, tests the groups that accept each
 * other, and looks each overlap up in the sorted keys of the last step. Within a group a proxy's
 * member index points into both the members and the shapes, so these must stay in step.
 */
#include "engine/core/Physics.h"

#include "engine/core/Collider.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <utility>

namespace reelbay {

namespace {
bool ByCreation(const Collider* a, const Collider* b) {
    return a->CreationIndex() < b->CreationIndex();
}
// Puts the first collider's index in the high half: indices 3 and 7 give 0x0000000300000007.
// Test() passes the older collider first, so a pair has one key whichever way the sweep met it.
uint64_t PairKey(const Collider* a, const Collider* b) {
    return (a->CreationIndex() << 32) | (b->CreationIndex() & 0xffffffffu);
}
} // namespace

void Physics::Add(Collider& collider) {
    auto it = std::lower_bound(live.begin(), live.end(), &collider, ByCreation);
    if (it != live.end() && *it == &collider)
        return;
    live.insert(it, &collider);
    Join(collider);
}

void Physics::Remove(Collider& collider) {
    auto it = std::lower_bound(live.begin(), live.end(), &collider, ByCreation);
    if (it == live.end() || *it != &collider)
        return;
    live.erase(it);
    Leave(collider);
    // Forget its contacts, so switching it back on reports them again.
    uint64_t id = collider.CreationIndex() & 0xffffffffu;
    // remove_if keeps the remaining keys in order, which the binary search in Test() relies on.
    touching.erase(
        std::remove_if(touching.begin(), touching.end(),
                       [id](uint64_t key) { return (key >> 32) == id || (key & 0xffffffffu) == id; }),
        touching.end());
}

void Physics::Join(Collider& collider) {
    Group& group = GroupFor(collider.category, collider.mask);
    // Its place in the order is found at the next step.
    group.order.push_back({0.0f, 0.0f, static_cast<uint32_t>(group.members.size())});
    group.members.push_back(&collider);
    ++group.joined;
}

void Physics::Leave(Collider& collider) {
    for (Group& group : groups) {
        auto member = std::find(group.members.begin(), group.members.end(), &collider);
        if (member == group.members.end())
            continue;
        // The last member takes the free place; every other proxy keeps its place in the order.
        const auto index = static_cast<uint32_t>(member - group.members.begin());
        const auto last = static_cast<uint32_t>(group.members.size() - 1);
        *member = group.members.back();
        group.members.pop_back();
        // The removed proxy must go before the renumbering below. With four members and index 1
        // leaving, member 3 moves to place 1 and its proxy changes from 3 to 1; done the other way
        // round, two proxies would carry index 1.
        group.order.erase(std::find_if(group.order.begin(), group.order.end(),
                                       [index](const Proxy& p) { return p.member == index; }));
        for (Proxy& p : group.order)
            if (p.member == last)
                p.member = index;
        return;
    }
}

Physics::Group& Physics::GroupFor(uint32_t category, uint32_t mask) {
    for (Group& group : groups)
        if (group.category == category && group.mask == mask)
            return group;
    // May reallocate the groups, so a Group reference obtained earlier is no longer valid after
    // this.
    groups.push_back(Group{category, mask, {}, {}, {}});
    return groups.back();
}

void Physics::Regroup() {
    // A filter may have changed since its collider went live: move it to its new group.
    moved.clear();
    // Collected first and moved afterwards, because Leave() and Join() change the very vectors
    // walked here.
    for (Group& group : groups)
        for (Collider* c : group.members)
            if (c->category != group.category || c->mask != group.mask)
                moved.push_back(c);
    for (Collider* c : moved) {
        Leave(*c);
        Join(*c);
    }
    for (Group& a : groups) {
        a.meetsAny = false;
        a.needsOrder = false;
        for (const Group& b : groups) {
            if (b.members.empty() || !Accept(a, b))
                continue;
            a.meetsAny = true;
            // Order is needed only for the sweeps: within a group that accepts itself, or between
            // two groups when neither is few. This has to match the choice Step() makes, or a
            // sweep would run over unsorted proxies.
            a.needsOrder |= &a == &b || !(Few(a) || Few(b));
        }
    }
}

void Physics::Prepare(Group& group) {
    group.shapes.resize(group.members.size());
    for (size_t i = 0; i < group.members.size(); ++i)
        group.shapes[i] = group.members[i]->ComputeWorldShape();
    if (!group.needsOrder) {
        // The order goes stale while it is not maintained, so the next step that needs it sorts in
        // full.
        group.ordered = false;
        return;
    }
    for (Proxy& p : group.order) {
        p.minX = group.shapes[p.member].min.x;
        p.maxX = group.shapes[p.member].max.x;
    }
    auto byLeftEdge = [](const Proxy& a, const Proxy& b) { return a.minX < b.minX; };
    const size_t joined = std::exchange(group.joined, 0);
    if (joined > kFewJoined || !std::exchange(group.ordered, true)) {
        std::sort(group.order.begin(), group.order.end(), byLeftEdge);
        return;
    }
    // Insertion sort: the order of the last step is nearly right, and the few that joined
    // since walk in from the end.
    for (size_t i = 1; i < group.order.size(); ++i) {
        const Proxy p = group.order[i];
        size_t j = i;
        for (; j > 0 && byLeftEdge(p, group.order[j - 1]); --j)
            group.order[j] = group.order[j - 1];
        group.order[j] = p;
    }
}

void Physics::Test(Collider* a, const Collider::WorldShape& sa, Collider* b, const Collider::WorldShape& sb,
                   std::vector<std::pair<Collider*, Collider*>>& began) {
    if (&a->Object() == &b->Object() || !ShapesOverlap(sa, sb))
        return;
    if (b->CreationIndex() < a->CreationIndex())
        std::swap(a, b);
    uint64_t key = PairKey(a, b);
    // Recorded for old and new contacts alike, since this list becomes the next step's `touching`.
    now.push_back(key);
    if (!std::binary_search(touching.begin(), touching.end(), key))
        began.emplace_back(a, b);
}

void Physics::SweepWithin(const Group& g, std::vector<std::pair<Collider*, Collider*>>& began) {
    const auto& order = g.order;
    // Sorted left edges let the inner loop stop at the first shape starting beyond this one's
    // right edge. With x ranges 0-2, 1-3 and 5-6, the first is tested against the second and stops
    // at the third, as 5 > 2.
    for (size_t i = 0; i < order.size(); ++i)
        for (size_t j = i + 1; j < order.size() && order[j].minX <= order[i].maxX; ++j)
            Test(g.members[order[i].member], g.shapes[order[i].member], g.members[order[j].member],
                 g.shapes[order[j].member], began);
}

void Physics::SweepBetween(const Group& a, const Group& b,
                           std::vector<std::pair<Collider*, Collider*>>& began) {
    // Walks both orders by left edge; the shape whose left edge comes first is tested against
    // the other group's shapes that start before it ends. Each pair overlapping along x is
    // tested exactly once.
    const auto& oa = a.order;
    const auto& ob = b.order;
    size_t i = 0, j = 0;
    // Can stop when either side runs out: each shape taken was already tested against all later
    // ones of the other group that it reaches. For a = 0-3, 4-5 and b = 2-6, a's first shape tests
    // b, then b is taken and tests a's second.
    while (i < oa.size() && j < ob.size()) {
        if (oa[i].minX <= ob[j].minX) {
            const Proxy& p = oa[i++];
            for (size_t k = j; k < ob.size() && ob[k].minX <= p.maxX; ++k)
                Test(a.members[p.member], a.shapes[p.member], b.members[ob[k].member], b.shapes[ob[k].member],
                     began);
        } else {
            const Proxy& p = ob[j++];
            for (size_t k = i; k < oa.size() && oa[k].minX <= p.maxX; ++k)
                Test(a.members[oa[k].member], a.shapes[oa[k].member], b.members[p.member], b.shapes[p.member],
                     began);
        }
    }
}

// Compares every pair without using the order, so neither group has to be sorted for it. Bounds
// that merely touch still go on to the exact test.
void Physics::TestEach(const Group& few, const Group& other,
                       std::vector<std::pair<Collider*, Collider*>>& began) {
    for (size_t i = 0; i < few.members.size(); ++i) {
        const Collider::WorldShape& s = few.shapes[i];
        for (size_t k = 0; k < other.members.size(); ++k) {
            const Collider::WorldShape& o = other.shapes[k];
            if (s.max.x < o.min.x || o.max.x < s.min.x || s.max.y < o.min.y || o.max.y < s.min.y)
                continue;
            Test(few.members[i], s, other.members[k], o, began);
        }
    }
}

std::vector<std::pair<Collider*, Collider*>> Physics::Step() {
    Regroup();
    for (Group& group : groups)
        if (group.meetsAny)
            Prepare(group);

    now.clear();
    std::vector<std::pair<Collider*, Collider*>> began;
    for (size_t i = 0; i < groups.size(); ++i) {
        // Such a group was not prepared, so its shapes may be out of date.
        if (!groups[i].meetsAny)
            continue;
        if (Accept(groups[i], groups[i]))
            SweepWithin(groups[i], began);
        for (size_t k = i + 1; k < groups.size(); ++k)
            if (!groups[k].meetsAny || !Accept(groups[i], groups[k]))
                continue;
            else if (Few(groups[i]))
                TestEach(groups[i], groups[k], began);
            else if (Few(groups[k]))
                TestEach(groups[k], groups[i], began);
            else
                SweepBetween(groups[i], groups[k], began);
    }
    // Sorted for the next step's binary search. A pair that parted is simply absent, so it is
    // reported again when it next touches.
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
        // The smallest z wins, and on a tie the later created collider, because `live` runs in
        // creation order: z values 0, -1, -1 pick the third. Category and mask play no part here.
        if (!best || z <= bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

} // namespace reelbay
