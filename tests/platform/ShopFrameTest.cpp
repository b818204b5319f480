// The shop, the coin window and the menu's sound button as the player sees them: real frames
// drawn by SDL's software renderer, probed where the layout puts each element.
#include "app/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiLayout.h"
#include "game/state/PlayerCoins.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/OffscreenFrame.h"
#include "tests/platform/FrameProbe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reelbay {
namespace {

// Builds a game scene, drives it by taps on named layout elements, and then judges the drawn frame
// by average colours, counts of matching pixels or pixel-by-pixel comparison. Label texts are read
// from the layout, but colours come from the last rendered frame, so a tap has to be followed by a
// render before its pixels are probed. A colour needed for a later comparison is therefore copied
// out before the next render. The smoothing test stands apart, with its own engine and a picture
// it writes itself, and the ad fixture differs from the shop's only in the environment its scene
// is built in.
float Distance(Rgba a, Rgba b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// A box of design pixels, shrunk by `inset` on every side.
struct PixelBox {
    // x1 and y1 are exclusive, as the loops below run while x < x1. An inset of more than half the
    // element gives a box without pixels.
    int x0, y0, x1, y1;
    static PixelBox Of(const UiElement& element, int inset = 0) {
        UiRect r = element.VisualRect();
        // The far edge is truncated as a sum, not as a width: x 10.6 and width 20.7 give 10 to 31,
        // where truncating each on its own would end at 30.
        return {static_cast<int>(r.x) + inset, static_cast<int>(r.y) + inset,
                static_cast<int>(r.x + r.width) - inset, static_cast<int>(r.y + r.height) - inset};
    }
};

class ShopFrameTest : public probe::SceneFrameTest {
protected:
    void SetUp() override {
        probe::GameFrameTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so the base's failure has to be
        // asked for here before a scene is built on top of it.
        if (!HasFatalFailure())
            BuildScene("Shop");
    }

    // `name` inside the window (or element) `within`: the windows reuse names.
    UiElement& In(const std::string& within, const std::string& name) {
        UiElement* scope = layout->Q(within);
        UiElement* element = scope ? scope->Q(name) : nullptr;
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. A missing window or element is recorded as a failure and the root stands in, so
        // the caller still gets a reference.
        EXPECT_NE(element, nullptr) << within << "/" << name;
        return element ? *element : layout->Root();
    }
    void Tap(const std::string& within, const std::string& name) { TapOn(In(within, name)); }
    void Render() { frame->Render(engine); }

    Rgba Average(const PixelBox& box) const {
        Rgba sum{0, 0, 0, 0};
        int n = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x, ++n) {
                Rgba c = frame->Pixel(x, y);
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1.0f};
            }
        // A box without pixels returns the untouched sum, all zeros with alpha 0, instead of
        // dividing by zero.
        return n ? Rgba{sum.r / static_cast<float>(n), sum.g / static_cast<float>(n),
                        sum.b / static_cast<float>(n), 1.0f}
                 : sum;
    }
    template <typename Predicate>
    int Count(const PixelBox& box, Predicate matches) const {
        int n = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x)
                n += matches(frame->Pixel(x, y)) ? 1 : 0;
        return n;
    }
    // Row by row from the top left, so two grabs of the same box can be compared index by index.
    std::vector<Rgba> Pixels(const PixelBox& box) const {
        std::vector<Rgba> out;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x)
                out.push_back(frame->Pixel(x, y));
        return out;
    }
    // The buy button's face colour, on a strip left of its coin and price.
    Rgba BuyFaceFill() {
        PixelBox face = PixelBox::Of(In("CharactersTab", "BuyButtonFace"));
        // A strip 12 wide and 16 high, halfway down the face: for a face from (100, 200) down to y
        // 260, it covers x 112 to 124 and y 222 to 238.
        const int middle = (face.y0 + face.y1) / 2;
        return Average({face.x0 + 12, middle - 8, face.x0 + 24, middle + 8});
    }
    int RedInk(const UiElement& label) const {
        // The label's box takes in the button behind it as well. Its orange #D17900 is about
        // (0.82, 0.47, 0), and the green limit of 0.35 keeps it from counting as red.
        return Count(PixelBox::Of(label), [](Rgba c) { return c.r > 0.6f && c.g < 0.35f && c.b < 0.35f; });
    }
};

TEST_F(ShopFrameTest, TheShopNamesItsItemsAndShowsAPriceItCannotPayInGreyAndRed) {
    Tap("MainMenu", "ShopButtonFace");
    Render();
    auto& name = static_cast<UiLabel&>(In("CharactersTab", "ItemName"));
    EXPECT_EQ(name.Text(), "Brown Bear");
    const int ink = Count(PixelBox::Of(name), [](Rgba c) { return c.r + c.g + c.b < 1.3f; });
    EXPECT_GT(ink, 300) << "the brown letters of the name";

    // Nothing to pay with yet: the next bear's price is grey with red figures.
    ASSERT_EQ(scene->Coins().Coins(), 0);
    Tap("CharactersTab", "NextButtonFace");
    Render();
    EXPECT_NE(name.Text(), "Brown Bear");
    const Rgba poor = BuyFaceFill();
    UiElement& price = In("CharactersTab", "BuyButtonLabel");
    // Grey has nearly equal channels, so the spread between the largest and the smallest is small;
    // for the orange face it would be about 0.8.
    EXPECT_LT(std::max({poor.r, poor.g, poor.b}) - std::min({poor.r, poor.g, poor.b}), 0.12f) << "grey";
    EXPECT_GT(RedInk(price), 40);

    // Collect the day's gift in the coin window; the rest of the price comes from levels won.
    Tap("Shop", "MoneyBarDonateFace");
    Render();
    auto& gift = static_cast<UiLabel&>(In("Donate", "DailyGiftButtonLabel"));
    EXPECT_EQ(gift.Text(), "Collect +20 coins");
    EXPECT_GT(Count(PixelBox::Of(gift), [](Rgba c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; }),
              200)
        << "white letters on the green button";
    auto giftFace = [this] {
        PixelBox face = PixelBox::Of(In("Donate", "DailyGiftButtonFace"));
        const int middle = (face.y0 + face.y1) / 2;
        return Average({face.x0 + 16, middle - 8, face.x0 + 28, middle + 8});
    };
    // Sampled before the tap, while the frame still shows the gift uncollected; the render after
    // the tap replaces these pixels.
    const Rgba waiting = giftFace();
    Tap("Donate", "DailyGiftButtonFace");
    ASSERT_EQ(scene->Coins().Coins(), 20);
    Render();
    EXPECT_EQ(gift.Text(), "Next gift tomorrow");
    const Rgba collected = giftFace();
    EXPECT_GT(waiting.g - waiting.b, 0.4f) << "green while the gift waits";
    EXPECT_LT(std::max({collected.r, collected.g, collected.b}) -
                  std::min({collected.r, collected.g, collected.b}),
              0.12f)
        << "grey once it is collected";
    // With the gift's 20 this makes 400 coins.
    scene->Coins().Increase(380);
    Tap("Donate", "BackButtonFace");

    // Back in the shop with enough: the same price on today's orange buy button.
    Tap("CharactersTab", "NextButtonFace");
    Render();
    const Rgba rich = BuyFaceFill();
    EXPECT_GT(rich.r, 0.75f); // the buttons' orange, #D17900
    EXPECT_LT(rich.b, 0.3f);
    EXPECT_GT(Distance(poor, rich), 0.35f);
    EXPECT_LT(RedInk(price), 5);
}

TEST_F(ShopFrameTest, TheSoundButtonShowsAMutedSpeakerWhileTheSoundIsOff) {
    // Measured once and used for all three grabs, which keeps them the same size and their indices
    // on the same pixels.
    const PixelBox icon = PixelBox::Of(In("MainMenu", "SoundButtonIcon"));
    Render();
    const std::vector<Rgba> on = Pixels(icon);
    Tap("MainMenu", "SoundButtonFace");
    Render();
    const std::vector<Rgba> off = Pixels(icon);
    int changed = 0;
    for (size_t i = 0; i < on.size(); ++i)
        changed += Distance(on[i], off[i]) > 0.3f ? 1 : 0;
    EXPECT_GT(changed, 150) << "the waves give way to a cross";

    Tap("MainMenu", "SoundButtonFace");
    Render();
    const std::vector<Rgba> again = Pixels(icon);
    int differ = 0;
    for (size_t i = 0; i < on.size(); ++i)
        differ += Distance(on[i], again[i]) > 0.3f ? 1 : 0;
    EXPECT_LT(differ, 10) << "sound on again: the speaker with its waves";
}

// A square with crisp edges along its picture's pixel grid, turned by 30 degrees: nearest
// sampling would draw every edge pixel either square or background; the window's smooth
// sampling leaves a rim of in-between shades, and so must a screenshot.
TEST(ScreenshotSmoothingTest, ARotatedSpriteHasSoftEdgesInAScreenshot) {
    Log::SetConsoleQuiet(true);
    const auto root = std::filesystem::temp_directory_path() / "reelbay-smoothing-test";
    std::filesystem::create_directories(root / "art");
    std::ofstream(root / "art" / "crisp_square.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
        << R"(<rect x="16" y="16" width="32" height="32" fill="#FFFFFF"/></svg>)";
    std::string error;
    auto frame = OffscreenFrame::Create(root, error);
    ASSERT_TRUE(frame) << error;

    Engine engine;
    SceneObject& object = engine.CreateObject("Square");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.image = "crisp_square";
    // The view is 2 * HalfHeight units high. At 1280 pixels and a half height of 5 that is 128
    // pixels per unit, so the sprite below is 2 units wide.
    const float pixelsPerUnit =
        static_cast<float>(engine.GetCamera().PixelHeight()) / (2.0f * engine.GetCamera().HalfHeight());
    // The 64-unit picture is drawn four times as large, and its 32-unit square with it.
    sprite.size = {256.0f / pixelsPerUnit, 256.0f / pixelsPerUnit}; // the square is 128 pixels
    object.SetLocalEulerAngles({0, 0, 30});
    frame->Render(engine);

    const Rgba background = frame->Pixel(20, 20);
    const Rgba white{1, 1, 1, 1};
    int between = 0, square = 0;
    // 400 by 400 pixels around (360, 640). The turned picture reaches about 181 pixels from its
    // centre, so it fits inside, and (20, 20) lies well clear of it.
    for (int y = 440; y < 840; ++y)
        for (int x = 160; x < 560; ++x) {
            Rgba c = frame->Pixel(x, y);
            square += Distance(c, white) < 0.02f ? 1 : 0;
            // Counts only shades clearly apart from both white and the background; crisp edges
            // would leave next to none.
            between += Distance(c, white) > 0.1f && Distance(c, background) > 0.1f ? 1 : 0;
        }
    EXPECT_GT(square, 128 * 128 * 8 / 10) << "the square is drawn, turned";
    EXPECT_GT(between, 200) << "in-between shades along its four edges (about 512 pixels long)";
    std::filesystem::remove_all(root);
}

// With the ad service on (its mediation key set), so a rewarded ad gets ready.
class CoinWindowWithAdsFrameTest : public ShopFrameTest {
protected:
    void SetUp() override {
        // Skips ShopFrameTest::SetUp, which would build the scene before the key is set.
        probe::GameFrameTest::SetUp();
        if (HasFatalFailure())
            return;
        setenv("REELBAY_MEDIATION_APP_KEY", "0a1b2c3d4", 1);
        BuildScene("Shop");
        // The key is there only while the scene is built, so tests run later in the same process
        // do not find it.
        unsetenv("REELBAY_MEDIATION_APP_KEY");
    }
};

TEST_F(CoinWindowWithAdsFrameTest, AReadyRewardedAdIsAnOrangeButtonUnderTheGift) {
    Tap("MainMenu", "MoneyBarDonateFace");
    UiElement& face = In("Donate", "RewardedAdButtonFace");
    // Ten waits of half a second at most, ending as soon as the button is displayed.
    for (int i = 0; i < 10 && !face.IsDisplayed(); ++i)
        Seconds(0.5f);
    ASSERT_TRUE(face.IsDisplayed()) << "no rewarded ad got ready";
    Seconds(0.5f);
    // Qualified because the fixture's own Render, which takes no name, hides this one.
    SceneFrameTest::Render("coin_window_rewarded_ad");
    auto& label = static_cast<UiLabel&>(In("Donate", "RewardedAdButtonLabel"));
    EXPECT_EQ(label.Text(), "+50 for an ad (3 left)");
    const PixelBox box = PixelBox::Of(face);
    const int middle = (box.y0 + box.y1) / 2;
    const Rgba fill = Average({box.x0 + 16, middle - 8, box.x0 + 28, middle + 8});
    EXPECT_GT(fill.r, 0.75f) << "the buttons' orange";
    EXPECT_LT(fill.b, 0.3f);
    EXPECT_GT(Count(PixelBox::Of(label), [](Rgba c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; }),
              200)
        << "white letters";
    // y grows downwards, so a top edge beyond the gift button's bottom edge means the ad button
    // lies below it.
    EXPECT_GT(box.y0, PixelBox::Of(In("Donate", "DailyGiftButtonFace")).y1) << "under the gift's button";
    EXPECT_LT(box.y1, PixelBox::Of(In("Donate", "DailyGiftItem")).y1) << "inside the card";
}

} // namespace
} // namespace reelbay
