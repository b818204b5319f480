#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace reelbay {

// Values of one running game, one of each type, owned by its engine: what the game's rules
// share across components lives here instead of in statics, so two engines can run side by
// side in one process. The scene emplaces them before its components wake; components reach
// them through GetEngine().Context(). They go after every scene object, so a component may
// still touch them while it is destroyed.
class EngineContext {
public:
    EngineContext() = default;
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // Creates the T of this engine from `args`, unless it has one: then that one, unchanged.
    // A T once created stays at its address until the engine goes, so references to it may
    // be kept (in a sequence, say).
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        if (T* existing = Find<T>())
            return *existing;
        auto value = std::make_unique<Holder<T>>(std::forward<Args>(args)...);
        T& result = value->value;
        entries.push_back({Key<T>(), std::move(value)});
        return result;
    }

    // The T of this engine, or null.
    template <class T>
    T* Find() const {
        for (const Entry& entry : entries)
            if (entry.key == Key<T>())
                return &static_cast<Holder<T>*>(entry.value.get())->value;
        return nullptr;
    }

    // The T of this engine; a missing one is a wiring fault and stops the program.
    template <class T>
    T& Get() const {
        T* value = Find<T>();
        if (!value) {
            std::fprintf(stderr, "EngineContext: no %s was emplaced\n", typeid(T).name());
            std::abort();
        }
        return *value;
    }

private:
    struct Base {
        virtual ~Base() = default;
    };
    template <class T>
    struct Holder final : Base {
        template <class... Args>
        explicit Holder(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
    };
    // One address per type, without needing type information at run time.
    template <class T>
    static const void* Key() {
        static constexpr char tag = 0;
        return &tag;
    }
    struct Entry {
        const void* key;
        std::unique_ptr<Base> value;
    };
    std::vector<Entry> entries;
};

} // namespace reelbay
