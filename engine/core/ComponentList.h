#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace reelbay {

class Component;

// Components in update order (execution order, then creation order) that may join and leave
// while the list is being walked: a walk calls each member that is in the list when the walk
// gets to its place, so one that joins behind the walk waits for the next one and one that
// leaves before its turn is skipped, exactly as if every component were visited and asked.
class ComponentList {
public:
    // Execution order, then creation order: the order of every frame's loops.
    static bool InUpdateOrder(const Component* a, const Component* b);

    void Insert(Component& component);
    void Erase(Component& component);
    bool Contains(const Component& component) const;
    size_t Size() const { return members.size(); }

    template <typename Fn>
    void ForEach(Fn&& fn) {
        for (size_t i = 0; i < members.size(); ++i) {
            Component* c = members[i];
            const uint64_t before = version;
            fn(*c);
            if (version != before)
                i = PlaceAfter(*c) - 1; // the list moved under us: find our place again
        }
    }
    // The same walk from the last member to the first.
    template <typename Fn>
    void ForEachReversed(Fn&& fn) {
        for (size_t i = members.size(); i-- > 0;) {
            Component* c = members[i];
            const uint64_t before = version;
            fn(*c);
            if (version != before)
                i = PlaceOf(*c); // the next one to call is the last before `c`
        }
    }

private:
    // The first index whose member comes after `c` / is not before `c`.
    size_t PlaceAfter(const Component& c) const;
    size_t PlaceOf(const Component& c) const;

    std::vector<Component*> members;
    uint64_t version = 0; // counts changes, so a walk knows when to look again
};

} // namespace reelbay
