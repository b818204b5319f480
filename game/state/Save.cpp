#include "game/state/Save.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/store/JsonRecord.h"
#include "game/shared/SessionState.h"

namespace reelbay {

Save* Save::Instance(const Engine& engine) {
    return SessionOf(engine).save.Get();
}

void Save::Awake() {
    SessionState& session = SessionOf(GetEngine());
    if (!session.save)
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
    if (!store.HasKey(kStoreKey)) {
        saveObject = SaveObject{};
        RewriteSave();
        Log::Info("Save: Save Init, a new record");
        return;
    }
    const std::string text = store.GetString(kStoreKey);
    SaveObject record;
    std::vector<std::string> problems;
    JsonRecord::FromJson(text, record, &problems);
    // A negative count would index past the start of the unique level-up event names.
    if (record.levelUpUniqueCount < 0) {
        problems.push_back("record member \"levelUpUniqueCount\": " +
                           std::to_string(record.levelUpUniqueCount) + " is negative");
        record.levelUpUniqueCount = SaveObject{}.levelUpUniqueCount;
    }
    saveObject = record;
    if (!problems.empty()) {
        // What reads is kept and written back without the rest, so the bad text does not come
        // back on every start; the store keeps a copy of the whole file aside before it is
        // saved over. The start of the old text goes into the log.
        std::string why;
        for (const std::string& problem : problems)
            why += (why.empty() ? "" : "; ") + problem;
        Log::Error("Save: the stored \"Save\" text {} is unusable in part ({}); keeping what reads",
                   Log::Quote(text), why);
        store.MarkUnusable(kStoreKey);
        RewriteSave();
    }
    Log::Info("Save: Save Init, levelUpUniqueCount {}", saveObject.levelUpUniqueCount);
}

void Save::RewriteSave() {
    GetEngine().Store().SetString(kStoreKey, JsonRecord::ToJson(saveObject));
}

} // namespace reelbay
