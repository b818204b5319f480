#include "game/state/Save.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/store/JsonRecord.h"
#include "game/session/SessionState.h"

namespace reelbay {

Save* Save::Instance(const Engine& engine) {
    return SessionOf(engine).save;
}

void Save::Awake() {
    SessionState& session = SessionOf(GetEngine());
    if (session.save == nullptr)
        session.save = this;
    Load();
}

void Save::OnDestroy() {
    SessionState& session = SessionOf(GetEngine());
    if (session.save == this)
        session.save = nullptr;
}

void Save::Load() {
    KeyValueStore& store = GetEngine().Store();
    if (store.HasKey(kStoreKey)) {
        const std::string text = store.GetString(kStoreKey);
        SaveObject record;
        std::string error;
        bool ok = JsonRecord::FromJson(text, record, &error);
        // A negative count would index past the start of the unique level-up event names.
        if (ok && record.levelUpUniqueCount < 0) {
            error = "record member \"levelUpUniqueCount\": " + std::to_string(record.levelUpUniqueCount) +
                    " is negative";
            ok = false;
        }
        if (ok) {
            saveObject = record;
        } else {
            // Start afresh and write the fresh record back, so the bad text does not come
            // back on every start.
            saveObject = SaveObject{};
            // The start of the old text goes into the log; the store keeps a copy of the whole
            // file aside before it is saved over.
            Log::Error("Save: the stored \"Save\" text {} is unusable ({}); starting a new record",
                       Log::Quote(text), error);
            RewriteSave();
        }
    } else {
        saveObject = SaveObject{};
        RewriteSave();
    }
    Log::Info("Save: Save Init, levelUpUniqueCount {}", saveObject.levelUpUniqueCount);
}

void Save::RewriteSave() {
    GetEngine().Store().SetString(kStoreKey, JsonRecord::ToJson(saveObject));
}

} // namespace reelbay
