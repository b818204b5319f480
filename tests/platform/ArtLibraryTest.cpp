// Pictures from the art folder as the renderer asks for them, including broken files.
#include "platform/sdl/ArtLibrary.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace reelbay {
namespace {

// Draws through SDL's software renderer into a 64 x 64 surface in memory, so a test needs no
// window and can read the resulting pixels back directly.
class ArtLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleQuiet(true);
        // The process id keeps test processes running side by side out of each other's folder. A
        // folder left behind under the same id is cleared first.
        folder = std::filesystem::temp_directory_path() / ("reelbay-art-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // The renderer draws into the surface, so it goes before it. A test's ArtLibrary is a
        // local variable and is already gone by now, while its renderer still existed.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before a library looks at the folder.
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    // The picture drawn over the whole 64 x 64 target, which is white first.
    void Draw(SDL_Texture* texture) {
        // White matters for see-through pictures, whose pixels mix with what is behind.
        // RenderPresent makes sure that queued drawing has reached the surface before Pixel reads
        // it.
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_Color Pixel(int x, int y) const {
        SDL_Color c{};
        // The pitch is the row length in bytes, and dividing by 4 turns it into pixels. With a
        // pitch of 256, pixel (8, 2) is element 2 * 256 / 4 + 8 = 136.
        const Uint32 value = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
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
    // The empty file is counted too, as the count covers files found and not pictures that can be
    // drawn.
    EXPECT_EQ(art.Count(), 2u);
    EXPECT_NE(art.Get("good", 40), nullptr);
    // Drawn as the grey box: no texture, no crash, and asked again it stays refused.
    EXPECT_EQ(art.Get("empty", 40), nullptr);
    EXPECT_EQ(art.Get("empty", 80), nullptr);
}

// The rectangles that use url(...) sit in raw strings with their own delimiter, because the )"
// after the gradient's name would end a plain one.
TEST_F(ArtLibraryTest, GradientsAreDrawnFromOneEndToTheOther) {
    // As the backdrops write them: top to bottom, the sky's blue into the sea's, and a light
    // ray fading out.
    Write("sky.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                     R"(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">)"
                     R"(<stop offset="0" stop-color="#8ED6FF"/><stop offset="1" stop-color="#06386B"/>)"
                     R"(</linearGradient><linearGradient id="ray" x1="0" y1="0" x2="0" y2="1">)"
                     R"(<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.9"/>)"
                     R"(<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient></defs>)"
                     R"svg(<rect width="64" height="64" fill="url(#g)"/>)svg"
                     R"svg(<rect x="32" width="32" height="64" fill="url(#ray)"/></svg>)svg");
    ArtLibrary art(renderer, folder);
    SDL_Texture* texture = art.Get("sky", 64);
    ASSERT_NE(texture, nullptr);
    Draw(texture);
    // x = 8 lies in the left half, where there is only sky. The ray covers x from 32 on and is
    // sampled at 48.
    const SDL_Color top = Pixel(8, 2), bottom = Pixel(8, 61);
    EXPECT_GT(top.g, 190) << "light blue at the top";
    EXPECT_LT(bottom.g, 80) << "deep blue at the bottom";
    // Green runs from 0xD6 = 214 to 0x38 = 56, so the middle is 135, with 20 either way for
    // rounding and sampling.
    EXPECT_NEAR(Pixel(8, 32).g, (0xD6 + 0x38) / 2, 20) << "halfway between";
    const SDL_Color rayTop = Pixel(48, 2), rayBottom = Pixel(48, 61);
    // At the top edge 0.9 of white over the sky's red of 142 gives about 0.9 * 255 + 0.1 * 142 =
    // 244. At the foot the ray adds nothing and the sea's red of 6 remains.
    EXPECT_GT(rayTop.r, 235) << "the ray is bright at the surface";
    EXPECT_LT(rayBottom.r, 30) << "and gone at its foot";
}

TEST_F(ArtLibraryTest, SeeThroughColoursKeepTheirColourOverWhatIsBehind) {
    // Half-transparent red over white is pink, not a darkened red.
    Write("glass.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                       R"(<rect width="16" height="16" fill="#FF0000" fill-opacity="0.5"/></svg>)");
    ArtLibrary art(renderer, folder);
    SDL_Texture* texture = art.Get("glass", 64);
    ASSERT_NE(texture, nullptr);
    Draw(texture);
    const SDL_Color pink = Pixel(32, 32);
    // Red stays at 255 when the blend is right, and green and blue come to 0.5 * 255, about 128.
    // Applying the opacity twice to the red would leave it near 191.
    EXPECT_GT(pink.r, 245);
    EXPECT_NEAR(pink.g, 128, 6);
    EXPECT_NEAR(pink.b, 128, 6);
}

TEST_F(ArtLibraryTest, BrokenPicturesAreRefusedAndTheRestStillDraw) {
    Write("cut.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width=)");
    Write("text.svg", "not a picture");
    Write("nosize.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)");
    Write("good.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 10">)"
                      R"(<rect width="40" height="10" fill="#FFD23F"/></svg>)");
    ArtLibrary art(renderer, folder);
    // Capturing starts once the library exists, so the three lines counted below come from the Get
    // calls.
    Log::Capture capture;
    for (const char* broken : {"cut", "text", "nosize"})
        EXPECT_EQ(art.Get(broken, 40), nullptr) << broken;
    // One line for each, naming the file.
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_NE(capture.Lines()[0].find("cut.svg"), std::string::npos) << capture.Lines()[0];
    EXPECT_NE(capture.Lines()[2].find("nosize.svg: it has no size"), std::string::npos) << capture.Lines()[2];
    SDL_Texture* good = art.Get("good", 40);
    ASSERT_NE(good, nullptr);
    int w = 0, h = 0;
    // A viewBox of 40 x 10 has a ratio of 4 to 1, so a picture asked for at 40 comes out 10 high
    // even without width and height attributes.
    SDL_QueryTexture(good, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 40) << "its shape comes from the viewBox";
    EXPECT_EQ(h, 10);
}

// A part far larger than the screen (a skeleton scaled up, say) is drawn from the largest
// raster, and a NaN size from the smallest: neither size may overflow the raster's side.
TEST_F(ArtLibraryTest, HugeAndNaNSizesGetTheLargestAndSmallestRaster) {
    Write("good.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                      R"(<rect width="20" height="10" fill="#FFD23F"/></svg>)");
    struct Case {
        float pixels;
        int width;
    } cases[] = {{3e9f, 2048}, {1e38f, 2048}, {std::nanf(""), 16}, {-5.0f, 16}, {100.0f, 104}};
    for (const Case& c : cases) {
        ArtLibrary art(renderer, folder);
        SDL_Texture* texture = art.Get("good", c.pixels);
        ASSERT_NE(texture, nullptr) << c.pixels;
        int w = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, nullptr);
        EXPECT_EQ(w, c.width) << c.pixels;
    }
}

// At start the whole folder is read: the first picture that cannot be drawn is named.
TEST_F(ArtLibraryTest, CheckFolderNamesTheFirstPictureThatCannotBeDrawn) {
    Write("a_good.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)");
    std::string error;
    EXPECT_TRUE(ArtLibrary::CheckFolder(folder, error)) << error;
    struct Case {
        const char* text;
        const char* problem;
    } cases[] = {
        {"", "cannot be drawn: the file is empty"},
        {"not a picture", "cannot be drawn: "},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)",
         "cannot be drawn: it has no size"},
    };
    for (const Case& c : cases) {
        Write("b_bad.svg", c.text);
        error.clear();
        EXPECT_FALSE(ArtLibrary::CheckFolder(folder, error)) << c.text;
        EXPECT_NE(error.find((folder / "b_bad.svg").string() + ": " + c.problem), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    EXPECT_FALSE(ArtLibrary::CheckFolder(folder / "missing", error));
}

// Pictures prepared ahead become textures in the background, the same pixels as a picture
// drawn at once; one asked for before the background is done is still drawn, never left out;
// a broken one is refused as it would be when drawn.
TEST_F(ArtLibraryTest, PreparedPicturesAreReadyAndTheSameAsPicturesDrawnAtOnce) {
    Write("sun.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                     R"(<circle cx="10" cy="10" r="8" fill="#FFD23F"/></svg>)");
    Write("sea.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                     R"(<rect width="20" height="20" fill="#1B6CA8"/></svg>)");
    Write("cut.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width=)");
    std::vector<SDL_Color> atOnce;
    {
        ArtLibrary art(renderer, folder);
        Draw(art.Get("sun", 64));
        atOnce = {Pixel(32, 32), Pixel(4, 4), Pixel(10, 32)};
    }
    ArtLibrary art(renderer, folder);
    art.Prepare({{"sun", 64.0f}, {"sea", 64.0f}, {"cut", 64.0f}, {"nothing", 64.0f}});
    EXPECT_EQ(art.PendingCount(), 3u) << "an unknown name is not prepared";
    while (art.PendingCount() > 0) {
        art.Upload();
        std::this_thread::yield();
    }
    Draw(art.Get("sun", 64));
    const std::vector<SDL_Color> prepared = {Pixel(32, 32), Pixel(4, 4), Pixel(10, 32)};
    for (size_t i = 0; i < atOnce.size(); ++i) {
        EXPECT_EQ(prepared[i].r, atOnce[i].r) << i;
        EXPECT_EQ(prepared[i].g, atOnce[i].g) << i;
        EXPECT_EQ(prepared[i].b, atOnce[i].b) << i;
    }
    EXPECT_NE(art.Get("sea", 70), nullptr);
    EXPECT_EQ(art.Get("cut", 64), nullptr);
    EXPECT_EQ(art.LatePictures().size(), 0u);
    // Larger than prepared: drawn again at once, at the size asked for.
    SDL_Texture* large = art.Get("sea", 200);
    int w = 0;
    SDL_QueryTexture(large, nullptr, nullptr, &w, nullptr);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(art.LatePictures().size(), 1u);

    // Asked for at once after being prepared: drawn by whoever gets there first, never missing.
    ArtLibrary hurried(renderer, folder);
    hurried.Prepare({{"sun", 64.0f}, {"sea", 64.0f}});
    EXPECT_NE(hurried.Get("sea", 64), nullptr);
    EXPECT_NE(hurried.Get("sun", 64), nullptr);
    EXPECT_EQ(hurried.PendingCount(), 0u);
    hurried.Upload();
    EXPECT_NE(hurried.Get("sun", 64), nullptr);
}

// A window that changes size a lot forgets its rasters; what was prepared is prepared again
// for the new size rather than drawn late.
TEST_F(ArtLibraryTest, APreparedPictureIsPreparedAgainForANewWindowSize) {
    Write("sea.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                     R"(<rect width="20" height="20" fill="#1B6CA8"/></svg>)");
    ArtLibrary art(renderer, folder);
    art.Rescale(1.0f);
    art.Prepare({{"sea", 100.0f}});
    art.Rescale(2.0f);
    EXPECT_EQ(art.PendingCount(), 1u);
    while (art.PendingCount() > 0) {
        art.Upload();
        std::this_thread::yield();
    }
    SDL_Texture* texture = art.Get("sea", 200);
    int w = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, nullptr);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(art.LatePictures().size(), 0u);
}

} // namespace
} // namespace reelbay
