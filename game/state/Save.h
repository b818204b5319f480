#pragma once

#include "engine/core/Component.h"
#include "game/state/SaveObject.h"

#include <string>

namespace reelbay {

// Owns the save record and keeps it under the store key "Save". The first Save created in a
// game is the one in use there; every Save loads the record when it is created.
class Save : public Component {
public:
    static constexpr const char* kStoreKey = "Save";

    // The Save in use in the game running on `engine`, or null.
    static Save* Instance(const Engine& engine);

    SaveObject saveObject;

    // Writes the record's JSON under "Save" (memory only; the store flushes elsewhere).
    void RewriteSave();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Load();
};

} // namespace reelbay
