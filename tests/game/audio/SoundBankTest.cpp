/*
 * Checks that a clip list given as JSON text becomes clips found by name, and that a refused list
 * is reported exactly and leaves the bank as it was. The file name passed beside the text is just
 * a label for messages, so no file is opened here.
 */
#include "game/audio/SoundBank.h"

#include <gtest/gtest.h>

using namespace reelbay;

TEST(SoundBank, ClipsComeByNameWithTheirLength) {
    SoundBank bank;
    std::string error;
    ASSERT_TRUE(bank.LoadJson(R"({"clips": [{"name": "can", "length": 0.4, "description": "rattle"},
                                            {"name": "splash", "length": 0.8}]})",
                              "a.json", &error))
        << error;
    ASSERT_TRUE(bank.Get("can"));
    EXPECT_FLOAT_EQ(bank.Get("can")->LengthSeconds(), 0.4f);
    // An unknown name gives null, so a caller has to test the result before using it.
    EXPECT_EQ(bank.Get("nothing"), nullptr);
    EXPECT_EQ(bank.Count(), 2u);
}

TEST(SoundBank, BadListsNameTheFileTheClipAndTheValue) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"not json", "b.json:1:2: syntax error while parsing value - invalid literal; last read: 'no'"},
        {R"({"sounds": []})", "b.json: clips: missing"},
        {R"({"clips": [{"length": 1}]})", "b.json: clips[0].name: missing"},
        {R"({"clips": [{"name": "x", "length": 0}]})",
         "b.json: clips[0].length: expected a number of seconds above 0 and up to 300, got 0"},
        // Past what a float holds, and past any clip the game plays: both refused, not turned
        // into infinity or minutes of samples.
        {R"({"clips": [{"name": "x", "length": 1e39}]})",
         "b.json: clips[0].length: expected a number of seconds above 0 and up to 300, got 1e+39"},
        {R"({"clips": [{"name": "x", "length": 300.5}]})",
         "b.json: clips[0].length: expected a number of seconds above 0 and up to 300, got 300.5"},
        {R"({"clips": [{"name": "can", "length": 1}]})",
         "b.json: clips[0].name: the clip name \"can\" is used twice"},
    };
    for (const auto& c : cases) {
        SoundBank bank;
        std::string error;
        // The good list goes in first so that a refused one has something to leave alone. It also
        // supplies the "can" that the last case collides with, which shows that a name must be
        // unique across loads and not just within one list.
        ASSERT_TRUE(bank.LoadJson(R"({"clips": [{"name": "can", "length": 0.4}]})", "a.json", &error));
        EXPECT_FALSE(bank.LoadJson(c.text, "b.json", &error));
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(bank.Count(), 1u) << "a bad list adds nothing";
    }
}
