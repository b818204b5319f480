/*
 * Checks which language the game speaks and how a change is kept and announced. The fixture offers
 * three empty text tables and listens to the change event; the tests set the stored choice and the
 * system's language, restore, and then switch.
 */
#include "game/state/LanguageSetting.h"

#include "engine/store/KeyValueStore.h"
#include "game/events/GameEvent.h"
#include "game/events/IEventListener.h"

#include <gtest/gtest.h>

namespace reelbay {
namespace {

struct CountingListener : IEventListener {
    void OnEventRaised() override { ++raised; }
    int raised = 0;
};

class LanguageSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order of the tables is the order of switching: en, de, fr and back to en.
        for (const char* code : {"en", "de", "fr"})
            language.tables.push_back(
                StringTable::Parse(std::string(R"({"language": ")") + code + R"(", "texts": {}})",
                                   std::string(code) + ".json", code));
        language.storeKey = "Language";
        language.store = &store;
        language.languageChangedEvent = &changed;
        changed.RegisterListener(&listener);
    }
    // The listener is destroyed before the event, which must not keep a pointer to it.
    void TearDown() override { changed.UnregisterListener(&listener); }

    KeyValueStore store;
    GameEvent changed;
    CountingListener listener;
    LanguageSetting language;
};

// An old save has no language: it speaks the system's. A choice outlasts the system's.
TEST_F(LanguageSettingTest, TheStoredChoiceWinsThenTheSystemsLanguageThenEnglish) {
    struct Case {
        const char* stored; // null: an old save without the key
        const char* system;
        const char* speaks;
    };
    // The code xx has no table. As a stored choice it is passed over, so the system's language
    // decides and, when that is empty, English.
    for (const Case c : {Case{nullptr, "fr", "fr"}, Case{nullptr, "", "en"}, Case{"de", "fr", "de"},
                         Case{"en", "de", "en"}, Case{"xx", "fr", "fr"}, Case{"xx", "", "en"}}) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "absent") + " / " + c.system);
        // Clears the previous case's choice, which would otherwise win over the system's language.
        store.DeleteAll();
        if (c.stored)
            store.SetString("Language", c.stored);
        language.systemLanguage = c.system;
        language.RestoreFromStore();
        EXPECT_EQ(language.Texts().Code(), c.speaks);
        // Were the system's language stored on restore, it would count as the player's choice from
        // then on.
        EXPECT_EQ(store.HasKey("Language"), c.stored != nullptr) << "restoring writes nothing";
    }
}

TEST_F(LanguageSettingTest, SwitchingGoesRoundTheLanguagesStoresTheChoiceAndTells) {
    language.systemLanguage = "de";
    language.RestoreFromStore();
    // Counting from here leaves out whatever the restore itself may have raised.
    const int before = listener.raised;
    language.SwitchToNext();
    EXPECT_EQ(language.Texts().Code(), "fr");
    EXPECT_EQ(store.GetString("Language"), "fr");
    language.SwitchToNext();
    EXPECT_EQ(language.Texts().Code(), "en");
    EXPECT_EQ(listener.raised, before + 2);
    // A refused code changes neither the texts nor the stored choice.
    EXPECT_FALSE(language.Choose("xx"));
    EXPECT_EQ(language.Texts().Code(), "en");
    EXPECT_EQ(store.GetString("Language"), "en");
}

} // namespace
} // namespace reelbay
