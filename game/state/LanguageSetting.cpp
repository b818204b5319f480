/*
 * Looks languages up by code and remembers the shown one as an index into the tables. Restoring
 * and choosing both end in Show, which sets the index before raising the event, so that listeners
 * already get the new texts.
 */
#include "game/state/LanguageSetting.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/events/GameEvent.h"

namespace reelbay {

std::vector<std::string> LanguageSetting::Codes() const {
    std::vector<std::string> codes;
    for (const StringTable& table : tables)
        codes.push_back(table.Code());
    return codes;
}

size_t LanguageSetting::IndexOf(const std::string& code) const {
    for (size_t i = 0; i < tables.size(); ++i)
        if (tables[i].Code() == code)
            return i;
    // One past the last index means not found; callers compare with the table count before using
    // the result.
    return tables.size();
}

void LanguageSetting::RestoreFromStore() {
    const std::string stored = store ? store->GetString(storeKey) : std::string();
    size_t index = IndexOf(stored);
    if (!stored.empty() && index == tables.size())
        Log::Warn("LanguageSetting: the saved language \"{}\" has no table; using the system's", stored);
    if (index == tables.size())
        index = IndexOf(systemLanguage);
    Show(index == tables.size() ? 0 : index);
}

void LanguageSetting::SwitchToNext() {
    if (tables.empty())
        return;
    // The remainder wraps round: with 3 tables, index 2 is followed by 0.
    Choose(tables[(current + 1) % tables.size()].Code());
}

bool LanguageSetting::Choose(const std::string& code) {
    const size_t index = IndexOf(code);
    if (index == tables.size())
        return false;
    if (store)
        store->SetString(storeKey, code);
    Log::Info("LanguageSetting: {}", code);
    Show(index);
    return true;
}

void LanguageSetting::Show(size_t index) {
    current = index;
    if (languageChangedEvent)
        languageChangedEvent->Raise();
}

} // namespace reelbay
