// What the player sees of stars and the first minute, on real frames drawn by SDL's software
// renderer: the win panel's stars filling, the stars under the map's nodes and their total,
// the goal card with the first play's hand and line, and the finale.
#include "app/GameScene.h"
#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiLayout.h"
#include "game/session/GameState.h"
#include "game/session/LevelIntro.h"
#include "game/shared/SessionState.h"
#include "game/state/LevelStars.h"
#include "tests/app/LevelStart.h"
#include "tests/platform/FrameProbe.h"
#include "ui/game/GameUI.h"
#include "ui/game/ResultPartUIComponent.h"
#include "ui/game/WinStarsUIComponent.h"
#include "ui/menu/MainMenuButtonUIComponent.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace reelbay {
namespace {

using namespace probe;

// The low blue limit keeps gold apart from the two paler inks: Cream needs blue above 0.78 and
// PaleStar needs it between 0.66 and 0.78, so neither can pass here.
bool StarGold(Rgba c) {
    return c.r > 0.9f && c.g > 0.72f && c.b < 0.45f;
}
bool Cream(Rgba c) {
    return c.r > 0.95f && c.g > 0.9f && c.b > 0.78f;
}
// An empty star's face (#E6D8B8).
bool PaleStar(Rgba c) {
    // The hex colour in the 0 to 1 range is about 0.90, 0.85, 0.72. The tolerances leave room for
    // blended edge pixels without letting gold in.
    return std::abs(c.r - 0.9f) < 0.05f && std::abs(c.g - 0.85f) < 0.05f && std::abs(c.b - 0.72f) < 0.06f;
}
bool White(Rgba c) {
    return c.r > 0.93f && c.g > 0.93f && c.b > 0.93f;
}
// The share of a rect's pixels that `ink` accepts.
float Share(const OffscreenFrame& frame, const UiRect& r, bool (*ink)(Rgba)) {
    // The floor of 1 keeps the division defined when the rect has no area.
    return static_cast<float>(CountInk(frame, r, ink)) / std::max(1.0f, r.width * r.height);
}

// Each test runs the real game scene without a window: Build sets up a saved game, Play starts a
// level, Frames or WinWith moves time on, and the helpers then read pixels. Pixels come from the
// last Render, not from the engine's current state, so a test must render after stepping before it
// measures. GoldStars and Drawn render for themselves; Share and CountInk do not.
class StarsFrameTest : public GameFrameTest {
protected:
    // Starts a fresh game whose store holds `keys`; with none it is a new player's. It returns
    // void because ASSERT_TRUE needs that. Play, Element and the session helpers all rely on it
    // having run.
    void Build(const std::map<std::string, int>& keys = {}) {
        engine = std::make_unique<Engine>(1);
        // Saved progress goes in before the scene is made, so anything the scene reads while
        // building already sees it.
        for (const auto& [key, value] : keys)
            engine->Store().SetInt(key, value);
        scene = std::make_unique<GameScene>(*engine, GameScene::DefaultDataRoot());
        std::string error;
        ASSERT_TRUE(scene->Build(error)) << error;
        // The text hookup is for one engine, so it is repeated for every engine Build makes.
        frame->Renderer().AttachText(*engine);
        engine->Step();
        layout = &engine->Find("UI")->GetComponent<UiDocument>()->Layout();
    }
    SessionState& Session() { return SessionOf(*engine); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->Step();
    }
    void Play(int level) { PlayLevel(*engine, *scene, level); }
    ResultPartUIComponent& Result() { return *engine->Find("GameUI")->GetComponent<ResultPartUIComponent>(); }
    WinStarsUIComponent& WinStars() { return *engine->Find("GameUI")->GetComponent<WinStarsUIComponent>(); }
    // Lands the goal with `left` of the limit to spare and waits for the panel to stand.
    void WinWith(float left) {
        // The clock counts up, so the time to spare is turned into time used: with a limit of 155
        // s, 0.4 left sets it to 93 s.
        Session().gameTime = Session().maxGameTime * (1.0f - left);
        Session().fishesCurrent = Session().fishesMax;
        // Both conditions are needed: the frame is also at rest before the panel opens. The cap of
        // 900 steps, 15 s at 60 a second, ends the wait if the panel never comes.
        for (int i = 0;
             i < 900 && !(Result().container->IsDisplayed() && !Result().winFrame->IsTransitioning()); ++i)
            engine->Step();
        // The loop can also end at its cap, so this is what tells a shown win frame from a wait
        // that ran out.
        ASSERT_TRUE(Result().winFrame->IsDisplayed());
    }
    // A missing name is recorded as a failure, and the root stands in so that there is still an
    // element to return.
    UiElement& Element(const char* name) {
        UiElement* element = layout->Q(name);
        EXPECT_NE(element, nullptr) << name;
        return element ? *element : layout->Root();
    }
    std::string Text(const char* name) { return static_cast<UiLabel&>(Element(name)).Text(); }
    void Render() { frame->Render(*engine); }
    // How many of the win panel's stars are drawn gold.
    int GoldStars() {
        Render();
        int gold = 0;
        // A star counts as gold once more than 12% of its box is, so a few gold pixels do not
        // count.
        for (const char* name : {"WinStar1", "WinStar2", "WinStar3"})
            gold += Share(*frame, Element(name).VisualRect(), StarGold) > 0.12f ? 1 : 0;
        return gold;
    }
    // The pixels of `name`'s box that change when it is taken off the frame: how much of it is drawn.
    int Drawn(const char* name) {
        UiElement& element = Element(name);
        const UiRect r = element.VisualRect();
        // No engine step runs between the two renders, so the game stands still and the difference
        // comes from the element alone. An element that is not drawn gives 0.
        Render();
        std::vector<Rgba> with;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.Bottom()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.Right()); ++x)
                with.push_back(frame->Pixel(x, y));
        element.SetDisplay(UiDisplay::None);
        Render();
        // Removing the inline value hands the display back to the element's other styles. The
        // frame still holds the picture without the element, so render again before reading other
        // pixels.
        element.ClearInlineStyle(UiProperty::Display);
        int changed = 0;
        size_t i = 0;
        // The same row by row order as the first pass, so `i` pairs each pixel with its earlier
        // self.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.Bottom()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.Right()); ++x, ++i) {
                const Rgba a = with[i], b = frame->Pixel(x, y);
                // The three channel differences are added up: 0.04 in each makes 0.12 and counts,
                // 0.03 in each makes 0.09 and does not.
                changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f ? 1 : 0;
            }
        return changed;
    }
    // A tap on the water at the left, where the line and hook stay clear of the hints.
    void TapWater() { TapWorld(*engine, {-2.2f, -2.5f, 0.0f}); }

    // Declared before the scene, so it is destroyed after the scene that was built on it.
    std::unique_ptr<Engine> engine;
    std::unique_ptr<GameScene> scene;
    // Not owned: it points into the current engine's UI document and is set at the end of Build.
    UiLayout* layout = nullptr;
};

TEST_F(StarsFrameTest, TheWinPanelFillsTheStarsTheWinEarnedOneByOne) {
    for (auto [left, earned] : {std::pair{0.1f, 1}, std::pair{0.4f, 2}, std::pair{0.7f, 3}}) {
        Build({{GameState::kMaxLevelKey, 5}, {LevelIntro::kFirstCatchKey, 1}});
        Play(5);
        WinWith(left);
        EXPECT_EQ(GoldStars(), 0) << "the panel opens with its stars still to fill";
        int last = 0;
        // The loop allows 240 steps plus 20 more after each star, so a star beyond those earned
        // would have time to show up and fail the count.
        for (int f = 0; f < 240; ++f) {
            engine->Step();
            if (WinStars().FilledStars() == last)
                continue;
            // `last` goes up by exactly one, so two stars filling in the same step fail the check
            // below.
            ++last;
            EXPECT_EQ(WinStars().FilledStars(), last) << "one star at a time";
            Frames(20); // the star's pop settles
            EXPECT_EQ(GoldStars(), last) << left << " left";
        }
        EXPECT_EQ(last, earned) << left << " left";
        EXPECT_EQ(GoldStars(), earned);
        // The stars not earned stay drawn, pale.
        for (int i = earned + 1; i <= 3; ++i) {
            // Reads the frame that GoldStars has just rendered. With three stars earned the loop
            // has nothing to check.
            const std::string name = "WinStar" + std::to_string(i);
            EXPECT_GT(Share(*frame, Element(name.c_str()).VisualRect(), PaleStar), 0.12f) << name;
        }
    }
}

TEST_F(StarsFrameTest, TheMapShowsEachLevelsBestStarsUnderItsNodeAndTheTotalBesideTheCoins) {
    Build({{GameState::kMaxLevelKey, 4}, {"LevelStars1", 3}, {"LevelStars2", 1}});
    Frames(40); // the menu slides in
    Render();
    // Returns how many of a level's three badges are drawn and how many of those are gold. It
    // reads the frame already rendered.
    auto badgeGold = [&](int level) {
        // The children stand in level order from zero, so level 1 is child 0.
        SceneObject& star = *engine->Find("Stars")->Children().at(static_cast<size_t>(level - 1));
        int gold = 0, drawn = 0;
        for (int i = 1; i <= 3; ++i) {
            const SceneObject* badge = nullptr;
            for (SceneObject* child : star.Children())
                if (child->Name() == "StarBadge" + std::to_string(i))
                    badge = child;
            const SpriteRenderer& sprite = *badge->GetComponent<SpriteRenderer>();
            // Collecting the sprite's quads into a list of its own shows where it is drawn, which
            // QuadRect turns into a rect on the frame.
            DrawList list;
            sprite.CollectDraw(list, 0);
            // A disabled sprite or one without quads counts as not drawn, which is how level 3
            // comes to 0 and 0.
            if (!sprite.Enabled() || list.quads.empty())
                continue;
            ++drawn;
            gold += Share(*frame, QuadRect(*engine, list.quads.front()), StarGold) > 0.1f ? 1 : 0;
        }
        return std::pair{drawn, gold};
    };
    EXPECT_EQ(badgeGold(1), (std::pair{3, 3}));
    EXPECT_EQ(badgeGold(2), (std::pair{3, 1}));
    EXPECT_EQ(badgeGold(3), (std::pair{0, 0})) << "never won: no stars under it";
    // 3 stars from level 1 and 1 from level 2.
    EXPECT_EQ(Text("StarsBarLabel"), "4");
    const UiRect total = Element("StarsBarLabel").VisualRect();
    const UiRect coins = Element("MoneyBar").VisualRect();
    EXPECT_GT(CountInk(*frame, total, White), 40) << "the total is drawn";
    EXPECT_NEAR(total.y + total.height / 2, coins.y + coins.height / 2, 20.0f) << "on the coins' row";
    EXPECT_FALSE(Element("StarsInvite").IsDisplayed()) << "levels are still to be done";
}

TEST_F(StarsFrameTest, ANewPlayersFirstLevelOpensWithTheGoalAHandAndALine) {
    Build();
    Play(1);
    Frames(30);
    EXPECT_EQ(Text("GoalCardFishLabel"), "Catch 7 fish");
    EXPECT_EQ(Text("GoalCardTimeLabel"), "in 155 seconds");
    Render();
    EXPECT_GT(Share(*frame, Element("GoalCard").VisualRect(), Cream), 0.5f) << "the goal card";
    EXPECT_GT(CountInk(*frame, Element("GoalCardFishLabel").VisualRect(), DarkBrown), 200) << "its words";
    // Measured while both hints are up; `line` is kept to compare with after the throw.
    const int hand = Drawn("TapHand"), line = Drawn("TapLine");
    EXPECT_GT(hand, 2000) << "the hand";
    EXPECT_GT(line, 5000) << "the line";
    // Ten more seconds, far longer than a later level's card stays without a throw.
    Frames(600);
    EXPECT_GT(Drawn("GoalCard"), 20000) << "the card waits for the throw";
    EXPECT_GT(Drawn("TapHand"), 2000) << "and so does the hand";

    TapWater();
    Frames(40);
    EXPECT_EQ(Drawn("GoalCard"), 0) << "the throw sends the card away";
    EXPECT_EQ(Drawn("TapHand"), 0) << "and the hand";
    // A tenth of leeway allows for a changed background behind the line.
    EXPECT_GT(Drawn("TapLine"), line * 9 / 10) << "the line stays until a fish lands";
    // Setting the count stands in for a catch, so the test need not hook a fish.
    Session().fishesCurrent = 1;
    Frames(40);
    EXPECT_EQ(Drawn("TapLine"), 0) << "the first catch sends the line away";
}

TEST_F(StarsFrameTest, ALaterLevelShowsItsGoalForAMomentWithoutHints) {
    Build({{GameState::kMaxLevelKey, 12}, {GameState::kCurrentLevelKey, 12}});
    Play(12);
    Frames(30);
    Render();
    EXPECT_EQ(Text("GoalCardFishLabel"), "Catch 8 fish");
    EXPECT_EQ(Text("GoalCardTimeLabel"),
              "in " + std::to_string(static_cast<int>(Session().maxGameTime)) + " seconds");
    EXPECT_GT(Share(*frame, Element("GoalCard").VisualRect(), Cream), 0.5f);
    EXPECT_EQ(Drawn("TapHand"), 0) << "no hand";
    EXPECT_EQ(Drawn("TapLine"), 0) << "no line";
    EXPECT_GT(Session().gameTime, 0.0f) << "the clock runs from the start";
    Frames(180); // 3.5 s in
    EXPECT_EQ(Drawn("GoalCard"), 0) << "gone without a throw";
}

TEST_F(StarsFrameTest, AThrowSendsALaterLevelsGoalCardAwayAtOnce) {
    struct LevelCase {
        int level;
        std::map<std::string, int> keys;
    } cases[] = {
        {12, {{GameState::kMaxLevelKey, 12}, {GameState::kCurrentLevelKey, 12}}},
        {1, {{LevelIntro::kFirstCatchKey, 1}}}, // level 1 again, once it has taught
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Build(c.keys);
        Play(c.level);
        Frames(30);
        EXPECT_GT(Drawn("GoalCard"), 20000) << "the card opens the level";
        TapWater();
        // This early, only the throw can explain a missing card.
        Frames(40); // 1.2 s in: the card would stay until 2.5 s
        EXPECT_EQ(Drawn("GoalCard"), 0) << "the throw sends the card away";
    }
}

TEST_F(StarsFrameTest, TheFirstWinOfTheLastLevelIsAFinaleAndTheMapThenInvitesReplays) {
    // Level 1's three saved stars are the only ones before this win, which makes the totals below
    // easy to follow.
    Build({{GameState::kMaxLevelKey, 50}, {GameState::kCurrentLevelKey, 50}, {"LevelStars1", 3}});
    Play(50);
    WinWith(0.6f);
    Frames(120);
    Render();
    EXPECT_TRUE(WinStars().IsFinaleShowing());
    EXPECT_EQ(Text("WinTitle"), "All 50 levels done!");
    EXPECT_TRUE(Element("FinaleTotal").IsDisplayed());
    // 3 saved stars and 3 from this win, out of 50 levels with 3 each.
    EXPECT_EQ(Text("FinaleTotalLabel"), "6 / 150");
    EXPECT_GT(CountInk(*frame, Element("WinTitle").VisualRect(), DarkBrown), 400);
    EXPECT_GT(CountInk(*frame, Element("FinaleTotalLabel").VisualRect(), DarkBrown), 100);
    // The panel turns gold: its border and its face.
    const UiRect panel = Element("WinFrame").VisualRect();
    // A strip 6 pixels wide and 40 tall, down from the middle of the left edge: more than 120 of
    // its 240 pixels must be gold.
    EXPECT_GT(Share(*frame, {panel.x, panel.Center().y, 6.0f, 40.0f}, StarGold), 0.5f) << "a gold border";
    EXPECT_FALSE(Element("WinNextLevelButton").IsDisplayed()) << "no level after the last";

    Result().winMenuButton->Background()->Click();
    // Waits up to 5 seconds for the map to become active, then lets it settle before rendering.
    for (int i = 0; i < 300 && !engine->Find("SelectLevel")->ActiveSelf(); ++i)
        engine->Step();
    Frames(60);
    Render();
    ASSERT_TRUE(Element("StarsInvite").IsDisplayed());
    // 150 stars in all less the 6 already won.
    EXPECT_EQ(Text("StarsInviteLabel"), "Replay levels: 144 stars to win");
    EXPECT_GT(CountInk(*frame, Element("StarsInviteLabel").VisualRect(), DarkBrown), 200);

    // Level 50 again: a plain win panel.
    Play(50);
    // The level is already won by now, so this win must bring the usual title and no total.
    WinWith(0.1f);

    EXPECT_FALSE(WinStars().IsFinaleShowing());
    EXPECT_EQ(Text("WinTitle"), "Great catch!");
    EXPECT_FALSE(Element("FinaleTotal").IsDisplayed());
}

} // namespace
} // namespace reelbay
