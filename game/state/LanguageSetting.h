#pragma once

#include "engine/core/DataAsset.h"
#include "engine/ui/StringTable.h"

#include <string>
#include <vector>

namespace reelbay {

class GameEvent;
class KeyValueStore;

// The language the game speaks: the one the player chose in the settings, kept as its code
// under the store key, or while none is chosen the system's (set from the locale by the
// frontend), or English. Every change raises the event, and what listens shows its texts anew.
class LanguageSetting : public DataAsset {
public:
    // Designer-set.
    std::string storeKey;
    KeyValueStore* store = nullptr;
    // The loaded tables, English first; each points to English for a missing key.
    std::vector<StringTable> tables;
    // The language of the system's locale, a code of `tables` or empty.
    std::string systemLanguage;
    GameEvent* languageChangedEvent = nullptr;

    const StringTable& Texts() const { return tables.at(current); }
    std::vector<std::string> Codes() const;
    // The stored choice when it names a table, else the system's language, else English.
    void RestoreFromStore();
    // Chooses the next language of `tables` (after the last, the first), stores it and tells.
    void SwitchToNext();
    // Chooses a language by code; false (and nothing changes) when there is no such table.
    bool Choose(const std::string& code);

private:
    size_t IndexOf(const std::string& code) const;
    void Show(size_t index);

    size_t current = 0;
};

} // namespace reelbay
