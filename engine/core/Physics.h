#pragma once

#include "engine/core/Collider.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace reelbay {

// The trigger contacts of the live colliders. Each step finds the overlapping pairs and
// reports the pairs that were not overlapping (or not both live) at the previous step.
//
// Only pairs whose filters accept each other are looked at (see Collider::category), so a
// collider that meets nothing costs nothing here, and many colliders that only meet a few
// others cost about as much as they are many. Colliders with the same filter form a group;
// a group that is swept keeps its members in order of their shapes' left edge from one step to
// the next (they move little between steps, so keeping it sorted is nearly free), and two
// groups that meet are swept against each other along x, or, when one of them has only a few
// members, each of those is tested against every member of the other.
class Physics {
public:
    // Called by colliders as they become live / stop being live.
    void Add(Collider& collider);
    void Remove(Collider& collider);

    // Pairs (first, second) whose contact began since the last step, in a deterministic
    // order (by the colliders' creation order).
    std::vector<std::pair<Collider*, Collider*>> Step();

    // The live collider under a world point: the one nearest the camera (smallest z),
    // the most recently created among equals. Null when none. Filters do not matter here:
    // a collider that meets nothing can still be tapped.
    Collider* ColliderAt(Vec2 world) const;

    size_t LiveCount() const { return live.size(); }

private:
    // A member's place in its group's sweep order.
    struct Proxy {
        float minX;
        float maxX;
        uint32_t member; // index into Group::members and Group::shapes
    };
    struct Group {
        uint32_t category;
        uint32_t mask;
        std::vector<Collider*> members;
        std::vector<Collider::WorldShape> shapes; // this step's, by member
        std::vector<Proxy> order;                 // by minX, kept from step to step
        size_t joined = 0;                        // members added since the last sort
        bool meetsAny = false;                    // some group (itself included) accepts it this step
        bool needsOrder = false;                  // it is swept this step, not only tested one by one
        bool ordered = false;                     // `order` was sorted at the last step
    };

    static bool Accept(const Group& a, const Group& b) {
        return (a.category & b.mask) != 0 && (b.category & a.mask) != 0;
    }
    // More joiners than this in one step are sorted in at once rather than one by one.
    static constexpr size_t kFewJoined = 16;
    // A group this small is tested against each member of the other group (the hook against
    // the sea): cheaper than keeping the other one sorted.
    static constexpr size_t kFewMembers = 4;
    static bool Few(const Group& g) { return g.members.size() <= kFewMembers; }

    Group& GroupFor(uint32_t category, uint32_t mask);
    void Join(Collider& collider);
    void Leave(Collider& collider);
    void Regroup();
    static void Prepare(Group& group);
    void SweepWithin(const Group& group, std::vector<std::pair<Collider*, Collider*>>& began);
    void SweepBetween(const Group& a, const Group& b, std::vector<std::pair<Collider*, Collider*>>& began);
    void TestEach(const Group& few, const Group& other, std::vector<std::pair<Collider*, Collider*>>& began);
    void Test(Collider* a, const Collider::WorldShape& sa, Collider* b, const Collider::WorldShape& sb,
              std::vector<std::pair<Collider*, Collider*>>& began);

    std::vector<Collider*> live;    // sorted by creation index
    std::vector<Group> groups;      // in order of first use
    std::vector<uint64_t> touching; // sorted pair keys of the last step
    // Scratch space of Step, kept to avoid allocating every frame.
    std::vector<uint64_t> now;
    std::vector<Collider*> moved;
};

} // namespace reelbay
