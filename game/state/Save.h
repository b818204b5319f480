#pragma once

#include "engine/core/Component.h"
#include "game/state/SaveObject.h"

#include <string>

namespace reelbay {

// Owns the save record and keeps it under the store key "Save". The first Save created is
// the one in use; every Save loads the record when it is created.
class Save : public Component {
public:
    static constexpr const char* kStoreKey = "Save";

    static Save* Instance() { return instance; }
    static void ResetStatics() { instance = nullptr; }

    SaveObject saveObject;

    // Writes the record's JSON under "Save" (memory only; the store flushes elsewhere).
    void RewriteSave();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Load();

    static inline Save* instance = nullptr;
};

} // namespace reelbay
