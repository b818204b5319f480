/*
 * Keeps the members sorted by execution order and then creation order, so joining, leaving and a
 * walk's search for its place are all binary searches. A member's two keys must not change while
 * it is in the list, or the search could miss it.
 */
#include "engine/core/ComponentList.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace reelbay {

bool ComponentList::InUpdateOrder(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder())
        return a->ExecutionOrder() < b->ExecutionOrder();
    return a->CreationIndex() < b->CreationIndex();
}

void ComponentList::Insert(Component& component) {
    auto it = std::lower_bound(members.begin(), members.end(), &component, InUpdateOrder);
    if (it != members.end() && *it == &component)
        return;
    members.insert(it, &component);
    ++version;
}

void ComponentList::Erase(Component& component) {
    auto it = std::lower_bound(members.begin(), members.end(), &component, InUpdateOrder);
    if (it == members.end() || *it != &component)
        return;
    members.erase(it);
    ++version;
}

bool ComponentList::Contains(const Component& component) const {
    return std::binary_search(members.begin(), members.end(), &component, InUpdateOrder);
}

size_t ComponentList::PlaceAfter(const Component& c) const {
    // If c was at index 0 and erased itself, this is 0: ForEach subtracts one, its ++i wraps back
    // to 0, and the member that moved up is called next.
    return static_cast<size_t>(std::upper_bound(members.begin(), members.end(), &c, InUpdateOrder) -
                               members.begin());
}

size_t ComponentList::PlaceOf(const Component& c) const {
    return static_cast<size_t>(std::lower_bound(members.begin(), members.end(), &c, InUpdateOrder) -
                               members.begin());
}

} // namespace reelbay
