// The effects as the player sees them: real frames drawn by SDL's software renderer for the
// button press, the win and the loss on the result screen and a purchase in the shop.
#include "app/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/effects/Effects.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiStyle.h"
#include "game/session/LevelIntro.h"
#include "game/shared/SessionState.h"
#include "game/state/PlayerCoins.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/OffscreenFrame.h"
#include "tests/platform/FrameProbe.h"
#include "ui/game/GamePartUIComponent.h"
#include "ui/game/GameProgressBarUIComponent.h"
#include "ui/game/GameUI.h"
#include "ui/game/ResultPartUIComponent.h"
#include "ui/menu/PressableButtonUIComponent.h"
#include "ui/shop/ShopTabItemUIComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reelbay {
namespace {

using namespace probe;

// Two of the confetti's colours that neither the panel, the sea, the sky nor the bear has.
bool Confetti(Rgba c) {
    // The cap on green keeps white out: white passes the red and blue tests of pink but has green
    // 1.0, above 0.6.
    const bool pink = c.r > 0.9f && c.g > 0.4f && c.g < 0.6f && c.b > 0.6f;
    const bool mint = c.g > 0.75f && c.r > 0.4f && c.r < 0.6f && c.b > 0.45f && c.b < 0.65f;
    return pink || mint;
}
// The buttons' orange face (#D17900; #B86A00 pressed).
bool Orange(Rgba c) {
    // Both shades pass: #D17900 is about 0.82, 0.47, 0 and #B86A00 about 0.72, 0.42, 0. A pressed
    // face therefore still counts, and a falling count means a smaller shape, not a darker colour.
    return c.r > 0.65f && c.g > 0.35f && c.g < 0.55f && c.b < 0.15f;
}

// Build comes first in each test, since the other helpers work on the engine, scene, layout and
// result it sets. Play then brings a level to its running state, and Finish ends that level. Pixel
// helpers read the last rendered frame, so Render has to precede them.
class EffectsFrameTest : public probe::GameFrameTest {
protected:
    void Build(int maxLevel = 1, int coins = 0) {
        engine = std::make_unique<Engine>(7);
        // The store is filled before the scene is built, so the scene finds this progress and
        // these coins in place when it starts.
        engine->Store().SetInt("GameDataMaxLevel", maxLevel);
        engine->Store().SetInt("GameDataCurrentLevel", maxLevel);
        // A player past the first play, whose clock waits for the first throw.
        engine->Store().SetInt(LevelIntro::kFirstCatchKey, 1);
        engine->Store().SetInt("PlayerCoins", coins);
        scene = std::make_unique<GameScene>(*engine, GameScene::DefaultDataRoot());
        std::string error;
        ASSERT_TRUE(scene->Build(error)) << error;
        frame->Renderer().AttachText(*engine);
        // Sixty steps let the menu come in before a test measures its elements.
        Seconds(1.0f);
        for (UiDocument* doc : FindDocuments(*engine))
            if (doc->Layout().Q("Game"))
                layout = &doc->Layout();
        ASSERT_NE(layout, nullptr);
        result = engine->Find("GameUI")->GetComponent<ResultPartUIComponent>();
    }
    void Play(int level) {
        scene->StartLevel(level);
        // At most 300 steps, five seconds at 60 steps a second: a level that never starts fails
        // the assertion below instead of hanging the test.
        for (int i = 0; i < 300 && SessionOf(*engine).uiState != UIStates::Game; ++i)
            engine->Step();
        Seconds(1.0f);
        ASSERT_EQ(SessionOf(*engine).uiState, UIStates::Game);
    }
    // Plays until the result panel of `won` has begun to show.
    void Finish(bool won) {
        // The end is brought about through the session's own numbers, a full catch or a used-up
        // clock, and the game reacts to them in its following steps. The wait is capped at 900
        // steps, 15 seconds.
        SessionState& session = SessionOf(*engine);
        if (won)
            session.fishesCurrent = session.fishesMax;
        else
            session.gameTime = session.maxGameTime;
        for (int i = 0; i < 900 && !result->container->IsDisplayed(); ++i)
            engine->Step();
        ASSERT_TRUE(result->container->IsDisplayed());
        engine->Step(); // the result bear's first pose
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest step, so a product that lands just under a whole number
        // does not lose one.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            engine->Step();
    }
    // Looks for the name only inside the named container. When either is missing the test is
    // marked failed, and the root is handed back so that the reference stays valid and the test
    // can run on.
    UiElement& In(const std::string& within, const std::string& name) {
        UiElement* scope = layout->Q(within);
        UiElement* element = scope ? scope->Q(name) : nullptr;
        EXPECT_NE(element, nullptr) << within << "/" << name;
        return element ? *element : layout->Root();
    }
    void Render() { frame->Render(*engine); }
    void Tap(const std::string& within, const std::string& name) {
        const Vec2 centre = In(within, name).VisualRect().Center();
        // Layout y runs down from the top and pointer y runs up from the bottom, so an element 100
        // pixels below the top is pressed at the design height minus 100.
        const Vec2 screen{centre.x, UiLayout::kDesignSize.y - centre.y};
        engine->GetInput().QueuePointerDown(screen);
        engine->Step();
        // The release is only queued here. The caller has to step the engine before it can take
        // effect, which the tests do with Seconds or their own loop.
        engine->GetInput().QueuePointerUp(screen);
    }
    // Leaves a contact sheet's frame behind when REELBAY_EFFECT_FRAMES names a folder.
    void Keep(const std::string& name) {
        if (const char* folder = std::getenv("REELBAY_EFFECT_FRAMES")) {
            std::string error;
            frame->SavePng(std::string(folder) + "/" + name + ".png", error);
        }
    }
    int CountImages(std::string_view prefix) const {
        // Asks the engine for a fresh draw list, so the count reflects the current step and needs
        // no rendered frame.
        DrawList list;
        engine->BuildDrawList(list);
        return static_cast<int>(std::count_if(list.quads.begin(), list.quads.end(), [&](const DrawQuad& q) {
            return q.image.substr(0, prefix.size()) == prefix;
        }));
    }
    // Pixels that differ between two snapshots (every 2nd pixel of `rect`).
    int Changed(const std::vector<Rgba>& a, const std::vector<Rgba>& b) const {
        int n = 0;
        // The three channel differences are summed before the comparison, and its result adds 0 or
        // 1. A pixel counts from a total of about 20 steps out of 255. Both snapshots must come
        // from the same rect, as they are paired by index.
        for (size_t i = 0; i < a.size(); ++i)
            n += std::fabs(a[i].r - b[i].r) + std::fabs(a[i].g - b[i].g) + std::fabs(a[i].b - b[i].b) > 0.08f;
        return n;
    }
    std::vector<Rgba> Snapshot(const UiRect& rect) const {
        std::vector<Rgba> pixels;
        // Steps of two both ways read a quarter of the pixels: a 100 x 60 rect gives 50 x 30 =
        // 1500 entries.
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.Bottom()); y += 2)
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.Right()); x += 2)
                pixels.push_back(frame->Pixel(x, y));
        return pixels;
    }

    // Members are destroyed in reverse order, so the scene goes before the engine it was built on.
    // The two plain pointers below own nothing.
    std::unique_ptr<Engine> engine;
    std::unique_ptr<GameScene> scene;
    UiLayout* layout = nullptr;
    ResultPartUIComponent* result = nullptr;
};

TEST_F(EffectsFrameTest, AButtonIsDrawnSquashedWhilePressedAndSpringsBack) {
    Build();
    UiElement& face = In("MainMenu", "ShopButtonFace");
    // A copy taken before the press; later calls to VisualRect give the face as it is at that
    // moment.
    const UiRect rest = face.VisualRect();
    // The middle third of the face: the squash makes it shorter there, whatever the rounded
    // ends do as it widens past its rest box.
    const UiRect middle{rest.x + rest.width / 3, rest.y, rest.width / 3, rest.height};
    Render();
    const int restInk = CountInk(*frame, middle, Orange);
    ASSERT_GT(restInk, 1000);
    const Vec2 centre = rest.Center();
    engine->GetInput().QueuePointerDown({centre.x, UiLayout::kDesignSize.y - centre.y});
    engine->Step();
    engine->GetInput().QueuePointerUp({centre.x, UiLayout::kDesignSize.y - centre.y});
    engine->Step();
    engine->Step();
    engine->Step();
    Render();
    Keep("button_pressed");
    const UiRect pressed = face.VisualRect();
    EXPECT_LT(pressed.height, rest.height * 0.9f);
    EXPECT_GT(pressed.width, rest.width);
    // Whole-number arithmetic: with 1000 orange pixels at rest, fewer than 930 may remain.
    EXPECT_LT(CountInk(*frame, middle, Orange), restInk * 93 / 100) << "the face is drawn shorter";
    // The spring goes past the rest size and settles back on it.
    float tallest = 0.0f;
    // Half a second of steps: the greatest height on the way shows the overshoot, the height after
    // the last step shows the settling.
    for (int i = 0; i < 30; ++i) {
        engine->Step();
        tallest = std::max(tallest, face.VisualRect().height);
    }
    EXPECT_GT(tallest, rest.height * 1.01f);
    EXPECT_NEAR(face.VisualRect().height, rest.height, 0.5f);
}

// Every button of every window squashes and sounds the same way: none was built without them.
TEST_F(EffectsFrameTest, EveryButtonHasItsPressAndItsSound) {
    Build();
    int buttons = 0;
    // Walks the components the engine really holds instead of a list of names, so a button added
    // to the scene later is checked too.
    for (const auto& object : engine->Objects())
        for (const auto& component : object->Components()) {
            if (auto* button = dynamic_cast<PressableButtonUIComponent*>(component.get())) {
                ++buttons;
                EXPECT_FALSE(button->onClickSound.Empty()) << button->containerName << " is silent";
                EXPECT_NE(button->Background(), nullptr) << button->containerName << " has no face to squash";
            }
            if (auto* tab = dynamic_cast<ShopTabItemUIComponent*>(component.get())) {
                EXPECT_FALSE(tab->onClickSound.Empty()) << tab->containerName << " is silent";
            }
        }
    // Without this floor, the test would pass if the walk found no buttons.
    EXPECT_GT(buttons, 15);
}

// While the bear cheers, the HUD keeps the won level: the fish bar fills, flashes and sparkles.
TEST_F(EffectsFrameTest, TheWinFillsAndFlashesTheFishBar) {
    Build();
    Play(1);
    auto& hud = *engine->Find("GameUI")->GetComponent<GamePartUIComponent>();
    SessionState& session = SessionOf(*engine);
    // One fish short of the win, with half a second for the bar to follow, so that the width taken
    // as the starting point leaves room for the last fish.
    session.fishesCurrent = session.fishesMax - 1;
    Seconds(0.5f);
    UiElement& line = *hud.progressBar->line;
    const float before = line.VisualRect().width;
    session.fishesCurrent = session.fishesMax;
    int sparks = 0;
    float widest = 0.0f, palest = 0.0f;
    // Sparks, width and flash need not peak in the same step, so each keeps its own maximum over
    // the second.
    for (int f = 0; f < 60; ++f) {
        engine->Step();
        sparks = std::max(sparks, CountImages("fx_spark"));
        widest = std::max(widest, line.VisualRect().width);
        const Rgba fill = line.ResolvedStyle().backgroundColor;
        // The smallest channel is high only for a colour near white; a strong colour such as 1.0,
        // 0.6, 0.0 gives 0.
        palest = std::max(palest, std::min({fill.r, fill.g, fill.b}));
    }
    EXPECT_EQ(session.uiState, UIStates::Win);
    EXPECT_EQ(session.fishesCurrent, 0) << "the session is on to the next level";
    EXPECT_EQ(hud.fishCountLabel->Text(), "7 / 7");
    EXPECT_EQ(hud.levelLabel->Text(), "Level 1");
    EXPECT_GT(widest, before + 10.0f);
    EXPECT_NEAR(widest, hud.progressBar->lineFullWidthInPixels, 1.0f) << "filled";
    EXPECT_GT(palest, 0.75f) << "flashed";
    EXPECT_GT(sparks, 10);
}

TEST_F(EffectsFrameTest, AWinThrowsConfettiFliesTheCoinsInAndNeverStandsStill) {
    Build(1, 50);
    Play(1);
    const int reward = 10;
    Finish(true);
    EXPECT_GT(CountImages("angler_brown_face_happy"), 0) << "the result bear smiles";
    UiLabel& money = *layout->Q<UiLabel>("ResultMoneyBarLabel");
    const UiRect panel = In("ResultPart", "WinFrame").VisualRect();
    // Reaches 40 pixels past each side and 300 above. The height grows by the same 300, so the
    // bottom edge stays at the panel's.
    const UiRect aroundPanel{panel.x - 40.0f, panel.y - 300.0f, panel.width + 80.0f, panel.height + 300.0f};
    int confetti = 0, flying = 0;
    std::vector<Rgba> previous;
    // Larger than any pixel count here, so the first comparison replaces it.
    int stillest = 1 << 30;
    for (int f = 0; f <= 300; f += 5) {
        Render();
        // Pads the number to three digits so the files sort in time order: 5 becomes 1005, then
        // "005".
        Keep("win_" + std::to_string(1000 + f).substr(1));
        if (f <= 60)
            confetti = std::max(confetti, CountInk(*frame, aroundPanel, Confetti));
        flying = std::max(flying, result->CoinsInFlight());
        std::vector<Rgba> now = Snapshot(panel);
        // Compares with the snapshot from 30 steps earlier. The first pass has none and only
        // stores its own. Keeping the minimum means one still half second is enough to fail.
        if (!previous.empty() && f % 30 == 0)
            stillest = std::min(stillest, Changed(previous, now));
        if (f % 30 == 0)
            previous = now;
        for (int i = 0; i < 5; ++i)
            engine->Step();
    }
    EXPECT_GT(confetti, 400) << "confetti over the panel";
    EXPECT_GE(flying, 5) << "the reward's coins fly";
    EXPECT_EQ(money.Text(), std::to_string(engine->Assets().Find<PlayerCoins>("PlayerCoins")->Coins()));
    // The label must agree with the stored balance and also with the sum: 50 + 10 = 60.
    EXPECT_EQ(money.Text(), std::to_string(50 + reward));
    EXPECT_GT(stillest, 30) << "something on the panel moves in every half second";
}

TEST_F(EffectsFrameTest, ALossShowsTheSadFaceAndKeepsMoving) {
    Build();
    Play(1);
    Finish(false);
    const UiRect panel = In("ResultPart", "LoseFrame").VisualRect();
    EXPECT_GT(CountImages("angler_brown_face_sad"), 0);
    EXPECT_EQ(CountImages("angler_brown_face_happy"), 0);
    std::vector<Rgba> previous;
    int stillest = 1 << 30;
    for (int f = 0; f <= 240; f += 5) {
        Render();
        Keep("lose_" + std::to_string(1000 + f).substr(1));
        std::vector<Rgba> now = Snapshot(panel);
        // As for the win, snapshots 30 steps apart are compared; the frames between are rendered
        // for the contact sheet.
        if (f % 30 == 0) {
            if (!previous.empty())
                stillest = std::min(stillest, Changed(previous, now));
            previous = now;
        }
        for (int i = 0; i < 5; ++i)
            engine->Step();
    }
    EXPECT_GT(stillest, 30) << "something on the panel moves in every half second";
    EXPECT_EQ(result->CoinsInFlight(), 0);
}

TEST_F(EffectsFrameTest, APurchaseBurstsAndBouncesTheBearAndCoinsLeaveTheMoneyBar) {
    Build(1, 500);
    Tap("MainMenu", "ShopButtonFace");
    // Delivers the release queued by Tap and gives the shop time to come in before the next tap
    // measures its button.
    Seconds(1.0f);
    Tap("CharactersTab", "NextButtonFace");
    Seconds(1.0f);
    SceneObject& bear = *engine->Find("ShopPreviewBear");
    const Vec3 restScale = bear.LocalScale();
    UiElement& coinsLayer = In("Shop", "ShopCoinsLayer");
    // Measured before the purchase, as the fixed mark the coins have to leave.
    const UiRect moneyCoin = In("Shop", "MoneyBarCoin").VisualRect();
    Tap("CharactersTab", "BuyButtonFace");
    int sparks = 0;
    size_t coinsOut = 0;
    bool leftTheBar = false, squashed = false;
    for (int f = 0; f < 60; ++f) {
        engine->Step();
        sparks = std::max(sparks, CountImages("fx_spark"));
        coinsOut = std::max(coinsOut, coinsLayer.Children().size());
        // Layout y grows downwards, so this is a coin whose middle is more than 40 pixels below
        // the money bar's coin.
        for (const auto& coin : coinsLayer.Children())
            leftTheBar = leftTheBar || coin->VisualRect().Center().y > moneyCoin.Bottom() + 40.0f;
        squashed = squashed || std::fabs(bear.LocalScale().x - restScale.x) > 0.05f;
        if (f % 5 == 0) {
            Render();
            Keep("shop_" + std::to_string(100 + f).substr(1));
        }
    }
    EXPECT_EQ(engine->Assets().Find<PlayerCoins>("PlayerCoins")->Coins(), 300) << "bought, for 200";
    EXPECT_GT(sparks, 10) << "a burst at the bear";
    EXPECT_TRUE(squashed) << "the bear bounces";
    // An exact comparison: the bounce has to end on the very scale it began with, not merely near
    // it.
    EXPECT_EQ(bear.LocalScale().x, restScale.x) << "and settles";
    EXPECT_GE(coinsOut, 3u);
    EXPECT_TRUE(leftTheBar) << "coins fly out of the money bar";
    Seconds(1.0f);
    EXPECT_TRUE(coinsLayer.Children().empty()) << "every coin lands and goes";
}

} // namespace
} // namespace reelbay
