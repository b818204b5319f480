// The game's font draws every character of every language: a character the font lacks would
// show as an empty box on screen.
#include "app/GameScene.h"
#include "engine/ui/StringTable.h"
#include "platform/sdl/TextRenderer.h"

#include <SDL_ttf.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace reelbay {
namespace {

// The code points of a UTF-8 text.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The first byte tells the length: below 0x80 one byte, below 0xE0 two, below 0xF0 three,
        // otherwise four.
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // The shift masks off the length bits, and each following byte adds six more. For C3 A9,
        // 0xC3 & 0x1F is 3, and 3 * 64 + 0x29 is 233, U+00E9.
        char32_t c = length == 1 ? byte : byte & (0x7F >> length);
        // The second condition stops at the end of a text that breaks off inside a character.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += length;
    }
    return out;
}

TEST(FontCoverage, TheGamesFontHasAGlyphForEveryCharacterOfEveryTable) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const std::filesystem::path fontFile = TextRenderer::DefaultFontPath();
    TTF_Font* font = TTF_OpenFont(fontFile.string().c_str(), 32);
    ASSERT_NE(font, nullptr) << fontFile << ": " << TTF_GetError();
    int characters = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GameScene::DefaultDataRoot() / "strings")) {
        const StringTable table = StringTable::LoadFile(entry.path());
        // The table's name is checked along with every form of its texts.
        std::vector<std::string> texts{table.Name()};
        for (const std::string& key : table.Keys())
            for (const auto& [form, text] : table.Forms(key))
                texts.push_back(text);
        for (const std::string& text : texts)
            for (char32_t c : CodePoints(text)) {
                ++characters;
                // The 32-bit call also takes code points above U+FFFF. A failed expectation does
                // not stop the loop, so one run lists all missing characters.
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)))
                    << table.Code() << ": U+" << std::hex << static_cast<uint32_t>(c) << " in \"" << text
                    << "\"";
            }
    }
    // Fails when no table was read, which would otherwise pass unnoticed.
    EXPECT_GT(characters, 0);
    // The font has to be closed while SDL_ttf is still running.
    TTF_CloseFont(font);
    TTF_Quit();
}

} // namespace
} // namespace reelbay
