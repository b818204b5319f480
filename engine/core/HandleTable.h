#pragma once

#include <cstdint>
#include <vector>

namespace reelbay {

// The slots that handles (ObjectRef, ComponentRef) point through: one per live T, each with a
// generation that goes up when its T goes, so a handle made for the old T no longer resolves
// once the slot serves a new one. Owned by the engine; a handle lives no longer than it.
template <class T>
class HandleTable {
public:
    struct Handle {
        uint32_t slot = 0;
        uint32_t generation = 0; // 0 is never handed out: the empty handle
    };

    Handle Add(T& target) {
        uint32_t slot;
        if (!freeSlots.empty()) {
            slot = freeSlots.back();
            freeSlots.pop_back();
        } else {
            slot = static_cast<uint32_t>(slots.size());
            slots.push_back({});
        }
        slots[slot].target = &target;
        return {slot, slots[slot].generation};
    }

    void Remove(Handle handle) {
        Slot& s = slots[handle.slot];
        s.target = nullptr;
        ++s.generation;
        if (s.generation == 0) // wrapped: skip the empty handle's generation
            s.generation = 1;
        freeSlots.push_back(handle.slot);
    }

    // The T `handle` was made for, or null once it is gone. `handle` came from this table's Add,
    // so its slot is in range (slots are never given back to the vector).
    T* Resolve(Handle handle) const {
        const Slot& s = slots[handle.slot];
        return s.generation == handle.generation ? s.target : nullptr;
    }

private:
    struct Slot {
        T* target = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
};

} // namespace reelbay
