/*
 * Loads the string tables into a LanguageSetting asset and checks that the text keys of a layout
 * exist. LoadLanguages puts English at the front of the tables, and the rest leans on that place:
 * the other tables fall back to it, and CheckTextKeys looks keys up in it. So LoadLanguages must
 * have succeeded before a layout is checked.
 */
#include "app/SceneContext.h"
#include "app/SceneParts.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/LocaleName.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiLoadError.h"
#include "game/events/GameEvent.h"
#include "game/state/LanguageSetting.h"

#include <algorithm>

namespace reelbay {

bool LoadLanguages(SceneContext& context, std::string& error) {
    const std::filesystem::path folder = context.dataRoot / "strings";
    auto& language = context.engine.Assets().Create<LanguageSetting>("LanguageSetting");
    language.storeKey = "Language";
    language.store = &context.engine.Store();
    language.languageChangedEvent = &context.engine.Assets().Create<GameEvent>("LanguageChangedGameEvent");
    context.language = &language;
    try {
        language.tables.push_back(StringTable::LoadFile(folder / "en.json"));
    } catch (const UiLoadError& e) {
        error = e.what();
        return false;
    }
    // The others in the order of their codes; a broken one is left out, and English speaks.
    std::vector<std::filesystem::path> files;
    // With an error code, a folder that cannot be opened yields no entries instead of throwing.
    std::error_code listError;
    for (const auto& entry : std::filesystem::directory_iterator(folder, listError))
        if (entry.path().extension() == ".json" && entry.path().filename() != "en.json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        try {
            language.tables.push_back(StringTable::LoadFile(file));
        } catch (const UiLoadError& e) {
            Log::Error("{}; that language is left out", e.what());
        }
    }
    // Starts at 1 because table 0 is English itself. The pointers are taken after the last
    // push_back, since a later one could move the tables.
    for (size_t i = 1; i < language.tables.size(); ++i)
        language.tables[i].SetFallback(&language.tables.front());
    language.systemLanguage = LocaleName::Match(context.systemLocale, language.Codes());
    Log::Info("LanguageSetting: {} languages; the system's locale \"{}\" asks for \"{}\"",
              language.tables.size(), context.systemLocale, language.systemLanguage);
    return true;
}

// Reports the first missing key, as a filled `error` stops further checks. `error` must therefore
// be empty on entry: an old message would make a good layout fail.
bool CheckTextKeys(const SceneContext& context, UiLayout& layout, const std::string& file,
                   std::string& error) {
    const StringTable& english = context.language->tables.front();
    UiLayout::ForEachKeyedLabel(layout.Root(), [&](UiLabel& label) {
        if (error.empty() && !english.Has(label.TextKey()))
            error = file + ": " + (label.Name().empty() ? "a label" : "element \"" + label.Name() + "\"") +
                    ": textKey \"" + label.TextKey() + "\" is not in strings/en.json";
    });
    return error.empty();
}

} // namespace reelbay
