// The string tables: plural forms by each language's rule, the locale a system names, the
// English text in place of a missing one (logged once), and a broken table refused in one line.
#include "engine/ui/StringTable.h"

#include "engine/base/Log.h"
#include "engine/ui/LocaleName.h"
#include "engine/ui/PluralRules.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiLoadError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace reelbay {
namespace {

using ::testing::HasSubstr;

struct PluralCase {
    const char* language;
    int64_t count;
    const char* form;
};

TEST(PluralRules, EachLanguageCountsByItsOwnRule) {
    // The rows sit where the rules part: 0 is "one" in French and Brazilian Portuguese but "other"
    // in English, German and Spanish. 11 and 21 show that only the whole count matters and not its
    // last digit. "xx" is no known language and still gets a form, with the same answers as
    // English for 1 and 0.
    const PluralCase cases[] = {
        {"en", 0, "other"},    {"en", 1, "one"},     {"en", 2, "other"},  {"en", 11, "other"},
        {"de", 0, "other"},    {"de", 1, "one"},     {"de", 7, "other"},  {"es", 0, "other"},
        {"es", 1, "one"},      {"es", 21, "other"},  {"fr", 0, "one"},    {"fr", 1, "one"},
        {"fr", 2, "other"},    {"fr", 100, "other"}, {"pt-BR", 0, "one"}, {"pt-BR", 1, "one"},
        {"pt-BR", 2, "other"}, {"pt", 1, "one"},     {"xx", 1, "one"},    {"xx", 0, "other"},
    };
    for (const PluralCase& c : cases)
        EXPECT_EQ(PluralRules::Form(c.language, c.count), c.form) << c.language << " " << c.count;
}

TEST(LocaleName, ASystemLocalePicksOneOfTheGamesLanguages) {
    const std::vector<std::string> languages{"en", "de", "es", "fr", "pt-BR"};
    // Only the language part decides, whatever its case and whichever separator follows it. The
    // region, the encoding and the "@euro" modifier don't stop a match. "pt_PT" therefore lands on
    // "pt-BR", the one Portuguese in the list. "C", "POSIX", an empty name, a language not in the
    // list and "_DE", which has no language part, all give an empty answer.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"},
        {"de_AT", "de"},
        {"pt_BR", "pt-BR"},
        {"pt", "pt-BR"},
        {"pt_PT.UTF-8", "pt-BR"},
        {"pt-br", "pt-BR"},
        {"en_US.UTF-8", "en"},
        {"en-GB", "en"},
        {"fr_CA.UTF-8@euro", "fr"},
        {"es-419", "es"},
        {"ES_es", "es"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"ja_JP.UTF-8", ""},
        {"_DE", ""},
    };
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(LocaleName::Match(locale, languages), expected) << "\"" << locale << "\"";
}

// The table the others fall back on. "catch" and "only.english" are left out of the French and
// German tables below on purpose, so asking those for them has to reach this one.
StringTable English() {
    return StringTable::Parse(R"({"language": "English", "texts": {
        "title": "Settings",
        "catch": {"one": "Catch {count} fish", "other": "Catch {count} fish"},
        "coins": {"one": "{count} coin for {name}", "other": "{count} coins for {name}"},
        "only.english": "Shop"}})",
                              "en.json", "en");
}

TEST(StringTable, CountsInTheTablesLanguageAndFillsEveryPlaceholder) {
    StringTable english = English();
    StringTable french = StringTable::Parse(R"({"language": "Français", "texts": {
        "coins": {"one": "{count} pièce pour {name}", "other": "{count} pièces pour {name}"}}})",
                                            "fr.json", "fr");
    // The fallback is handed over by address, so english is declared first and outlives french.
    french.SetFallback(&english);
    EXPECT_EQ(french.Name(), "Français");
    // The same count takes different forms in the two tables: 0 is "one" in French, giving "0
    // pièce", and "other" in English, giving "0 coins".
    EXPECT_EQ(french.Count("coins", 0, {{"name", "Bo"}}), "0 pièce pour Bo");
    EXPECT_EQ(french.Count("coins", 2, {{"name", "Bo"}}), "2 pièces pour Bo");
    EXPECT_EQ(english.Count("coins", 0, {{"name", "Bo"}}), "0 coins for Bo");
    // A value that looks like a placeholder goes in as it is and is not filled a second time.
    EXPECT_EQ(english.Count("coins", 1, {{"name", "{name}"}}), "1 coin for {name}");
    // A text missing in French is English's, counted by English's rule.
    EXPECT_EQ(french.Count("catch", 0), "Catch 0 fish");
    // Each {a} in the pattern becomes x, while the {a} that comes in as the value of {b} stays.
    // Filling one name after another over the whole string could turn it into x as well.
    EXPECT_EQ(StringTable::Fill("{a}{a} {b}", {{"a", "x"}, {"b", "{a}"}}), "xx {a}");
}

TEST(StringTable, AMissingTextShowsEnglishAndLogsOnceAKey) {
    StringTable english = English();
    StringTable german = StringTable::Parse(R"({"language": "Deutsch", "texts": {"title": "Einstellungen"}})",
                                            "de.json", "de");
    german.SetFallback(&english);
    // Warnings are counted from here on, after both tables are parsed.
    Log::Capture log;
    EXPECT_EQ(german.Text("title"), "Einstellungen");
    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_EQ(german.Text("only.english"), "Shop");
    // Asked twice, the key adds one warning only. Together with "catch" below that makes the two
    // lines expected.
    EXPECT_EQ(german.Text("only.english"), "Shop");
    EXPECT_EQ(german.Count("catch", 3), "Catch 3 fish");
    // An assertion that ends the test, because the next line reads the first entry.
    ASSERT_EQ(log.Warnings().size(), 2u);
    EXPECT_THAT(log.Warnings()[0], HasSubstr("StringTable de: no text \"only.english\"; showing the en one"));
    // A key no table has shows itself; a name from designer data shows the data's own.
    EXPECT_EQ(german.Text("nowhere"), "nowhere");
    EXPECT_EQ(german.TextOr("shop.item.Nobody", "Brown Bear"), "Brown Bear");
    EXPECT_EQ(german.TextOr("title", "Settings"), "Einstellungen");
    // Two lines came before, and "nowhere" adds one for German and one for English. TextOr adds
    // none, although "shop.item.Nobody" is in neither table, since its caller brings its own text.
    EXPECT_EQ(log.Warnings().size(), 4u) << "one line for each table the missing key was looked up in";
}

TEST(StringTable, ALayoutsKeyedLabelsTakeTheirTextsInTheTablesLanguage) {
    auto layout = UiLayout::Parse(R"({"root": {"children": [
        {"type": "label", "name": "Title", "textKey": "title"},
        {"type": "label", "name": "Count", "text": "7"}]}})",
                                  "t.json", ".");
    StringTable german = StringTable::Parse(R"({"language": "Deutsch", "texts": {"title": "Einstellungen"}})",
                                            "de.json", "de");
    layout->ApplyTexts(german);
    EXPECT_EQ(layout->Q<UiLabel>("Title")->Text(), "Einstellungen");
    EXPECT_EQ(layout->Q<UiLabel>("Count")->Text(), "7") << "a label without a key keeps its text";
    // A second table replaces the text set by the first, so the label must still know its key
    // after being filled. The table here is a temporary that is gone by the next statement, and
    // the label's text has to outlast it.
    layout->ApplyTexts(English());
    EXPECT_EQ(layout->Q<UiLabel>("Title")->Text(), "Settings");
}

TEST(StringTable, ABrokenTableIsRefusedInOneLineNamingTheFileAndThePlace) {
    // A syntax error is placed by line and column, anything else by the dotted path to the field.
    // Each text needs its "other" form, and forms the table doesn't know, such as "few", are
    // refused instead of being skipped.
    const std::pair<const char*, const char*> cases[] = {
        {"", "de.json:1:1: syntax error"},
        {R"([])", "de.json: expected an object"},
        {R"({"texts": {}})", "de.json: language: missing"},
        {R"({"language": "Deutsch", "texts": {"a": 3}})", "de.json: texts.a: expected an object"},
        {R"({"language": "Deutsch", "texts": {"a": {"one": "x"}}})", "de.json: texts.a.other: missing"},
        {R"({"language": "Deutsch", "texts": {"a": {"few": "x", "other": "y"}}})",
         "de.json: texts.a.few: unknown field"},
        {R"({"language": "Deutsch", "texts": {"a": {"one": 1, "other": "y"}}})", "de.json: texts.a.one"},
        {R"({"language": "Deutsch", "texts": 7})", "de.json: texts: expected an object"},
        {R"({"language": "Deutsch", "texts": {}, "extra": 1})", "de.json: extra: unknown field"},
    };
    for (const auto& [text, message] : cases) {
        try {
            StringTable::Parse(text, "de.json", "de");
            // Reached only when nothing was thrown. It records the failure and lets the loop go on
            // to the remaining cases.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const UiLoadError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message)) << text;
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
}

} // namespace
} // namespace reelbay
