// Pictures from the art folder as the renderer asks for them, including broken files.
#include "platform/sdl/ArtLibrary.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace reelbay {
namespace {

class ArtLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleQuiet(true);
        folder = std::filesystem::temp_directory_path() / ("reelbay-art-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    std::filesystem::path folder;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(ArtLibraryTest, AnEmptyFileGivesNoTextureAndGoodOnesDraw) {
    Write("good.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                      R"(<rect width="20" height="10" fill="#FFD23F"/></svg>)");
    Write("empty.svg", "");
    ArtLibrary art(renderer, folder);
    EXPECT_EQ(art.Count(), 2u);
    EXPECT_NE(art.Get("good", 40), nullptr);
    // Drawn as the grey box: no texture, no crash, and asked again it stays refused.
    EXPECT_EQ(art.Get("empty", 40), nullptr);
    EXPECT_EQ(art.Get("empty", 80), nullptr);
}

} // namespace
} // namespace reelbay
