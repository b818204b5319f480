// The shipped string tables: every language says everything English says, with the same
// placeholders and plural forms, and nothing English does not.
#include "app/GameScene.h"
#include "engine/ui/StringTable.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace reelbay {
namespace {

namespace fs = std::filesystem;

// The {placeholders} of every form of a key.
std::set<std::string> Placeholders(const StringTable& table, const std::string& key) {
    // Letters only between the braces: {count} is found, while {} or {item2} is passed over as
    // plain text.
    static const std::regex placeholder(R"(\{[a-zA-Z]+\})");
    // A set, so a name repeated across plural forms counts once: a language with three forms that
    // each hold {count} still compares equal to English with two.
    std::set<std::string> names;
    for (const auto& [form, text] : table.Forms(key))
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
             it != std::sregex_iterator(); ++it)
            names.insert(it->str());
    return names;
}

TEST(StringTables, EveryLanguageHasEveryEnglishTextWithItsPlaceholdersAndNoOther) {
    const fs::path folder = GameScene::DefaultDataRoot() / "strings";
    const StringTable english = StringTable::LoadFile(folder / "en.json");
    int languages = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // English is the measure here, and its own name would fail the name check below.
        if (entry.path().filename() == "en.json")
            continue;
        const StringTable table = StringTable::LoadFile(entry.path());
        ++languages;
        for (const std::string& key : english.Keys()) {
            EXPECT_TRUE(table.Has(key)) << table.Code() << " lacks \"" << key << "\"";
            // EXPECT does not stop the test; without this the checks below would ask for the forms
            // of a key the table lacks.
            if (!table.Has(key))
                continue;
            // A text without plurals sits under the form named "", so each count is 1 or 0.
            EXPECT_EQ(table.Forms(key).count(""), english.Forms(key).count(""))
                << table.Code() << " \"" << key
                << "\": plural forms where English has none, or none where it has";
            EXPECT_EQ(Placeholders(table, key), Placeholders(english, key))
                << table.Code() << " \"" << key << "\"";
        }
        for (const std::string& key : table.Keys())
            EXPECT_TRUE(english.Has(key)) << table.Code() << " has \"" << key << "\", which English lacks";
        EXPECT_NE(table.Name(), english.Name());
    }
    // Also keeps the loop from passing on a folder without translations; a new language file needs
    // this number raised.
    EXPECT_EQ(languages, 4) << "German, Spanish, French and Brazilian Portuguese";
}

} // namespace
} // namespace reelbay
