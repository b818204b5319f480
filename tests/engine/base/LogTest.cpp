// Every log message is one bounded line, whatever the values in it hold.
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace reelbay {
namespace {

TEST(LogTest, ControlCharactersAreEscapedAndLongMessagesCut) {
    // The quiet switch is static and outlives the test, so the last line turns it back.
    Log::SetConsoleQuiet(true);
    Log::Capture log;
    Log::Warn("setting {}", "x\nfake: [error] forged line\x1b[31m red\x07");
    Log::Error("save text {}", std::string(50'000'000, 's'));
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "setting x\\nfake: [error] forged line\\x1b[31m red\\x07");
    EXPECT_LE(lines[1].size(), Log::kMaxMessageBytes + 40);
    // The whole message is 10 + 50,000,000 bytes, and 50,000,010 - 49,997,962 leaves 2048 kept.
    // The 40 bytes allowed above are room for this note.
    EXPECT_NE(lines[1].find("(49997962 more bytes)"), std::string::npos) << lines[1].substr(2040);
    Log::SetConsoleQuiet(false);
}

TEST(LogTest, ACaptureTellsWarningsAndErrorsApart) {
    Log::SetConsoleQuiet(true);
    Log::Capture log;
    Log::Info("loaded");
    Log::Warn("no clip");
    Log::Error("broken");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"loaded", "no clip", "broken"}));
    // Errors count as warnings here, in the order logged; just the Info line is left out.
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"no clip", "broken"}));
    Log::SetConsoleQuiet(false);
}

TEST(LogTest, QuoteShortensAndEscapes) {
    EXPECT_EQ(Log::Quote("fill"), "\"fill\"");
    EXPECT_EQ(Log::Quote("a\nb\tc\x1b"), "\"a\\nb\\tc\\x1b\"");
    // The limit of 8 counts bytes of the text alone: quotes and note come on top.
    EXPECT_EQ(Log::Quote(std::string(100, 'k'), 8), "\"kkkkkkkk\"... (100 bytes)");
    // A cut never splits a character: "é" is two bytes.
    EXPECT_EQ(Log::Quote("ééé", 3), "\"é\"... (6 bytes)");
}

} // namespace
} // namespace reelbay
