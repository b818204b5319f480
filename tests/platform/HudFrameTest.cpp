// What the player sees of the HUD, the map stars and the result panel: real frames drawn by
// SDL's software renderer, probed where the layout and the scene say each thing is.
#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/TapTargets.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLabel.h"
#include "game/angler/AnglerState.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/sealife/SecondaryFishes.h"
#include "game/session/GameState.h"
#include "game/session/LevelCatalogue.h"
#include "game/session/LevelIntro.h"
#include "game/session/MapState.h"
#include "game/shared/SessionState.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/OffscreenFrame.h"
#include "tests/platform/FrameProbe.h"
#include "ui/game/GamePartUIComponent.h"
#include "ui/game/GameProgressBarUIComponent.h"
#include "ui/game/GameUI.h"
#include "ui/game/ResultPartUIComponent.h"
#include "ui/levelmap/SelectLevelBear.h"
#include "ui/levelmap/SelectLevelStars.h"
#include "ui/menu/MainMenuButtonUIComponent.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reelbay {
namespace {

using namespace probe;

// Yellow needs green above 0.65 and Red needs it below 0.45, so no pixel counts as both. The time
// bar tests rely on this to tell a normal fill from a warning one.
bool Yellow(Rgba c) {
    return c.r > 0.85f && c.g > 0.65f && c.b < 0.45f;
}
bool Red(Rgba c) {
    return c.r > 0.7f && c.g < 0.45f && c.b < 0.45f;
}

// Walks the object and all its descendants depth first and appends to `out` without clearing it.
// The dynamic_cast also matches derived types, so asking for Renderer finds sprites too. Inactive
// objects and disabled components are included; callers that care must filter them.
template <typename T>
void CollectComponents(SceneObject& object, std::vector<T*>& out) {
    for (const auto& component : object.Components())
        if (auto* t = dynamic_cast<T*>(component.get()))
            out.push_back(t);
    for (SceneObject* child : object.Children())
        CollectComponents(*child, out);
}

class HudFrameTest : public probe::GameFrameTest {
protected:
    // The whole game, with `maxLevel` reached and `character` selected, one frame in.
    void Build(int maxLevel = 1, uint64_t seed = 1, const std::string& character = "BrownBear") {
        engine = std::make_unique<Engine>(seed);
        engine->Store().SetInt("GameDataMaxLevel", maxLevel);
        engine->Store().SetInt("GameDataCurrentLevel", maxLevel);
        if (character != "BrownBear") {
            engine->Store().SetString("ShopCharacterBrownBear", "NotSelected");
            engine->Store().SetString("ShopCharacter" + character, "Selected");
        }
        // A player past the first play, whose clock waits for the first throw.
        engine->Store().SetInt(LevelIntro::kFirstCatchKey, 1);
        scene = std::make_unique<GameScene>(*engine, GameScene::DefaultDataRoot());
        std::string error;
        ASSERT_TRUE(scene->Build(error)) << error;
        frame->Renderer().AttachText(*engine);
        engine->Step();
        hud = engine->Find("GameUI")->GetComponent<GamePartUIComponent>();
    }
    void Play(int level) {
        scene->StartLevel(level);
        for (int i = 0;
             i < 300 && (engine->Find("Fader")->ActiveSelf() || SessionOf(*engine).uiState != UIStates::Game);
             ++i)
            engine->Step();
        ASSERT_EQ(SessionOf(*engine).uiState, UIStates::Game);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->Step();
    }
    void UntilTimeLeft(float seconds) {
        while (SessionOf(*engine).maxGameTime - SessionOf(*engine).gameTime > seconds &&
               SessionOf(*engine).uiState == UIStates::Game)
            engine->Step();
    }
    void Render() { frame->Render(*engine); }
    // Ends the level, won or lost, and waits for the result panel to settle.
    ResultPartUIComponent& ShowResult(bool won) {
        if (won)
            SessionOf(*engine).fishesCurrent = SessionOf(*engine).fishesMax;
        else
            SessionOf(*engine).gameTime = SessionOf(*engine).maxGameTime;
        ResultPartUIComponent& result = *engine->Find("GameUI")->GetComponent<ResultPartUIComponent>();
        UiElement* const card = won ? result.winFrame : result.loseFrame;
        for (int i = 0; i < 900 && !(result.container->IsDisplayed() && !card->IsTransitioning()); ++i)
            engine->Step();
        EXPECT_TRUE(card->IsDisplayed());
        return result;
    }
    // The width of the time bar's fill, read off the frame along the middle of the bar.
    int TimeFillWidth() const {
        const UiRect bar = hud->timeBar->container->VisualRect();
        const int y = static_cast<int>(bar.Center().y);
        int width = 0;
        for (int x = static_cast<int>(bar.x); x < static_cast<int>(bar.Right()); ++x)
            width += Yellow(frame->Pixel(x, y)) ? 1 : 0;
        return width;
    }
    static UiRect Rect(const UiLabel* label) { return label->VisualRect(); }
    // Throws into the water with a can of the level's sea on screen: that can, or null.
    SecondaryFishes* ThrowAtACan() {
        std::vector<SecondaryFishes*> creatures;
        CollectComponents(*engine->Find("Scene"), creatures);
        SecondaryFishes* can = nullptr;
        for (SecondaryFishes* c : creatures)
            if (c->Object().ActiveInHierarchy() &&
                (c->secondaryFishType == SecondaryFishes::SceneSecondaryFishType::Can1 ||
                 c->secondaryFishType == SecondaryFishes::SceneSecondaryFishType::Can2))
                can = c;
        if (!can)
            return nullptr;
        const Vec3 water = engine->GetCamera().WorldToScreen({0.0f, -1.0f, 0.0f});
        engine->GetInput().QueuePointerDown({water.x, water.y});
        engine->Step();
        engine->GetInput().QueuePointerUp({water.x, water.y});
        return can;
    }
    // One frame with the can kept in the hook's way until it bites.
    void StepWithCanOnTheHook(SecondaryFishes& can) {
        const AnglerState& angler = AnglerOf(*engine);
        if (!angler.hasFish && can.Object().ActiveSelf())
            can.Object().SetPosition({angler.hookPosition.x, angler.hookPosition.y - 0.1f, 0.0f});
        engine->Step();
    }
    std::vector<UiRect> HudRects() const {
        return {hud->pauseAndTimeBar->VisualRect(), hud->seaStarAndProgressBar->VisualRect()};
    }
    // What the HUD draws: the button, the labels, the icons and the bars of both rows. The row
    // is as tall as the pause button, its pills less so.
    std::vector<UiRect> HudPieces() const {
        std::vector<UiRect> pieces;
        for (const UiElement* row : {hud->pauseAndTimeBar, hud->seaStarAndProgressBar})
            for (const auto& piece : row->Children())
                pieces.push_back(piece->VisualRect());
        return pieces;
    }

    // Members are destroyed in reverse order, so at the end of a test the scene goes before the
    // engine it refers to.
    std::unique_ptr<Engine> engine;
    std::unique_ptr<GameScene> scene;
    GamePartUIComponent* hud = nullptr;
};

// ---- HUD ---------------------------------------------------------------------------------

TEST_F(HudFrameTest, TheTimeBarEmptiesAsTheLevelRunsOut) {
    Build();
    Play(1);
    UntilTimeLeft(130.0f);
    Render();
    const int early = TimeFillWidth();
    UntilTimeLeft(40.0f); // 90 s later
    Render();
    const int late = TimeFillWidth();
    const float expected = 90.0f / SessionOf(*engine).maxGameTime * hud->timeBar->lineFullWidthInPixels;
    EXPECT_NEAR(static_cast<float>(early - late), expected, 6.0f) << "fill " << early << " px, then " << late;
}

// The orange of the buttons' faces and their darker rim.
// The button's orange face and its darker rim (#D17900, #9E5600), not the bear's brown.
bool FaceOrange(Rgba c) {
    return c.r > 0.58f && c.g > 0.3f && c.g < 0.7f && c.b < 0.15f;
}
bool HudCream(Rgba c) {
    return c.r > 0.9f && c.g > 0.88f && c.b < 0.93f && c.r > c.b + 0.04f;
}

// The pause button is a finger wide (44 pt is about 84 design px at 720 across), it takes a tap
// anywhere on it, and the HUD keeps clear of the screen's top edge, where phones round their
// corners and put their notches.
TEST_F(HudFrameTest, ThePauseButtonIsAFingerWideAndTheHudKeepsOffTheTopEdge) {
    struct Offset {
        float x, y;
    } offsets[] = {{-40, 0}, {40, 0}, {0, -40}, {0, 40}};
    for (const Offset& off : offsets) {
        SCOPED_TRACE("tap at " + std::to_string(off.x) + ", " + std::to_string(off.y) + " from the middle");
        Build();
        Play(1);
        Frames(60); // the HUD slides in
        Render();
        const UiRect face = hud->pauseButton->Background()->VisualRect();
        EXPECT_GE(face.width, 84.0f);
        EXPECT_GE(face.height, 84.0f);
        const int y = static_cast<int>(face.Center().y);
        int left = 720, right = -1;
        for (int x = 0; x < 200; ++x)
            if (FaceOrange(frame->Pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        EXPECT_GE(right - left + 1, 82) << "the orange face drawn across its middle";
        for (const UiRect& rect : HudRects())
            EXPECT_GE(rect.y, 16.0f);
        EXPECT_EQ(CountInk(*frame, {0, 0, 720, 16}, [](Rgba c) { return FaceOrange(c) || HudCream(c); }), 0)
            << "HUD drawn in the top 16 px";

        const Camera& camera = engine->GetCamera();
        const Vec2 at{face.Center().x + off.x, face.Center().y + off.y};
        const Vec2 screen{at.x * static_cast<float>(camera.PixelWidth()) / 720.0f,
                          (1280.0f - at.y) * static_cast<float>(camera.PixelHeight()) / 1280.0f};
        engine->GetInput().QueuePointerMove(screen);
        engine->GetInput().QueuePointerDown(screen);
        Frames(1);
        engine->GetInput().QueuePointerUp(screen);
        for (int i = 0; i < 60 && SessionOf(*engine).uiState != UIStates::Pause; ++i)
            Frames(1);
        EXPECT_EQ(SessionOf(*engine).uiState, UIStates::Pause);
    }
}

TEST_F(HudFrameTest, LevelSecondsAndFishCountAreWrittenBesideTheirBars) {
    Build(12);
    Play(12);
    // The count is set directly, so the test does not depend on catching anything.
    SessionOf(*engine).fishesCurrent = 3;
    UntilTimeLeft(100.0f);
    // One more step lets the HUD write the changed values into its labels before they are read.
    Frames(1);
    Render();
    EXPECT_EQ(hud->levelLabel->Text(), "Level 12");
    // The clock has stopped at or just below 100, so a label that cut off the fraction could read
    // 99.
    EXPECT_EQ(hud->timeLabel->Text(), "100");
    EXPECT_EQ(hud->fishCountLabel->Text(), "3 / 8");
    for (const UiLabel* label : {hud->levelLabel, hud->timeLabel, hud->fishCountLabel})
        EXPECT_GT(CountInk(*frame, Rect(label), DarkBrown), 40) << "no text drawn for " << label->Name();
    EXPECT_EQ(CountInk(*frame, Rect(hud->timeLabel), Red), 0) << "plenty of time left";
    // Each number sits beside its own bar, on the same strip.
    const UiRect timeBar = hud->timeBar->container->VisualRect();
    const UiRect fishBar = hud->progressBar->container->VisualRect();
    // The label's left edge must lie within 12 pixels of the bar's right end, on either side.
    EXPECT_NEAR(Rect(hud->timeLabel).x, timeBar.Right(), 12.0f);
    EXPECT_NEAR(Rect(hud->fishCountLabel).x, fishBar.Right(), 12.0f);
}

TEST_F(HudFrameTest, TheLastTenSecondsAreRedAndPulse) {
    Build();
    Play(1);
    // With just under 10.8 seconds left the label reads 11, so the fraction is not cut off, and
    // neither the red nor the beat may have begun.
    UntilTimeLeft(10.8f);
    Frames(1);
    Render();
    EXPECT_EQ(hud->timeLabel->Text(), "11");
    EXPECT_EQ(CountInk(*frame, Rect(hud->timeLabel), Red), 0);
    EXPECT_NEAR(hud->timeLabel->ResolvedStyle().scale.x, 1.0f, 1e-4f) << "no beat before the last ten";
    // 10, 9, 8: red, and every second swells a fifth of a second after it shows and is back
    // to size half a second later.
    for (float left : {9.8f, 8.8f, 7.8f}) {
        // At 9.8 the 10 has been showing for 0.2 seconds, which is the height of the beat. The
        // times asked for run 9.8, 9.3, 8.8, 8.3, 7.8, 7.3, always downwards, as UntilTimeLeft
        // needs.
        UntilTimeLeft(left);
        Frames(1);
        Render();
        EXPECT_GT(CountInk(*frame, Rect(hud->timeLabel), Red), 40) << left << " s left";
        EXPECT_GT(CountInk(*frame, hud->timeBar->line->VisualRect(), Red), 20) << "the fill turns red too";
        EXPECT_GT(hud->timeLabel->ResolvedStyle().scale.x, 1.15f) << left << " s left";
        UntilTimeLeft(left - 0.5f);
        // The scale comes from the resolved style and not from pixels, so no new render is needed
        // here.
        EXPECT_NEAR(hud->timeLabel->ResolvedStyle().scale.x, 1.0f, 0.05f) << left - 0.5f << " s left";
    }
}

TEST_F(HudFrameTest, EachCatchPopsTheFishCount) {
    Build();
    Play(1);
    // The label gets its first text, 0 / 7, in these frames. That change of text must not be taken
    // for a catch.
    Frames(2);
    EXPECT_EQ(hud->fishCountLabel->Text(), "0 / 7");
    EXPECT_FALSE(hud->fishCountLabel->ClassListContains("pop")) << "a new level is no catch";
    SessionOf(*engine).fishesCurrent = 1;
    Frames(1);
    EXPECT_EQ(hud->fishCountLabel->Text(), "1 / 7");
    EXPECT_TRUE(hud->fishCountLabel->ClassListContains("pop"));
    // The class appears at once but the scale takes time to grow, so the size is read some frames
    // later.
    Frames(8);
    EXPECT_GT(hud->fishCountLabel->ResolvedStyle().scale.x, 1.1f);
    Frames(30);
    // The class has to come off again by itself, or the next catch would have nothing to add and
    // no pop to start.
    EXPECT_FALSE(hud->fishCountLabel->ClassListContains("pop"));
}

// The rod's swing, the hook and what is caught never pass under the HUD (the star that flies
// to the fish count lands on it on purpose), over whole levels played by the bot (big fish from level 20 on,
// huge ones later: the top of the bear's swing is low enough for a huge fish's tail).
TEST_F(HudFrameTest, TheRodAndTheCatchStayClearOfTheHud) {
    for (auto [level, seed] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{20, 3}, std::pair{40, 1}}) {
        Build(level, static_cast<uint64_t>(seed));
        Play(level);
        AutoplayBot bot(*engine, *scene->Context().rod);
        DrawList list;
        int checked = 0;
        // Swimming fish draw behind the angler; a caught one comes forward to its layer.
        const int caughtLayer = engine->SortingLayerIndex("Default");
        int caught = 0;
        for (int f = 0; f < 3600 && SessionOf(*engine).uiState == UIStates::Game; ++f) {
            caught = std::max(caught, SessionOf(*engine).fishesCurrent);
            bot.BeforeFrame();
            engine->Step();
            list.Clear();
            engine->BuildDrawList(list);
            const std::vector<UiRect> hudRects = HudPieces();
            for (const DrawQuad& q : list.quads) {
                const std::string_view image = q.image;
                const bool swung = image == "angler_rod" || image == "angler_hook" ||
                                   image == "angler_rope" ||
                                   (q.layer >= caughtLayer && image.substr(0, 5) == "fish_");
                if (!swung)
                    continue;
                ++checked;
                const UiRect r = QuadRect(*engine, q);
                for (const UiRect& h : hudRects)
                    ASSERT_FALSE(Overlap(r, h))
                        << image << " at y " << r.y << "-" << r.Bottom() << " x " << r.x << "-" << r.Right()
                        << " under the HUD (level " << level << ", seed " << seed << ", frame " << f << ")";
            }
        }
        EXPECT_GT(checked, 1000);
        EXPECT_GT(caught, 1) << "the bot caught fish";
    }
}

// ---- Map ---------------------------------------------------------------------------------

std::vector<DrawQuad> Quads(const Renderer& renderer) {
    // Asks a single renderer for its quads, so one sprite can be measured or counted without
    // searching the whole frame's list. It asks whether or not the object is active.
    DrawList list;
    renderer.CollectDraw(list, 0);
    return list.quads;
}

// The face is the first direct child that has a sprite. A star without such a child is its own
// face, and must then have a sprite itself.
SpriteRenderer& FaceSprite(SceneObject& star) {
    for (SceneObject* child : star.Children())
        if (auto* sprite = child->GetComponent<SpriteRenderer>())
            return *sprite;
    return *star.GetComponent<SpriteRenderer>();
}

TEST_F(HudFrameTest, EveryStarOnScreenShowsItsNumberAndItsKind) {
    Build(5);
    Frames(3);
    SelectLevelStars& stars = *engine->Find("Stars")->GetComponent<SelectLevelStars>();
    struct Shown {
        int level;
        UiRect face, number;
    };
    std::vector<Shown> shown;
    for (size_t i = 0; i < stars.stars.size(); ++i) {
        SpriteRenderer& face = FaceSprite(*stars.stars[i]);
        const UiRect faceRect = QuadRect(*engine, Quads(face).at(0));
        if (faceRect.x < 0 || faceRect.Right() > 720 || faceRect.y < 150 || faceRect.Bottom() > 1110)
            continue; // off screen or under the menu's buttons
        const int level = static_cast<int>(i) + 1;
        EXPECT_EQ(face.Object().Children().size(), level < 10 ? 1u : 2u) << "digits of star " << level;
        UiRect number =
            QuadRect(*engine, Quads(*face.Object().Children().front()->GetComponent<SpriteRenderer>()).at(0));
        const UiRect last =
            QuadRect(*engine, Quads(*face.Object().Children().back()->GetComponent<SpriteRenderer>()).at(0));
        number.width = last.Right() - number.x;
        shown.push_back({level, faceRect, number});
    }
    ASSERT_GE(shown.size(), 15u);

    // The number is ink that its digits add to the star.
    Render();
    std::vector<std::vector<Rgba>> withDigits;
    auto pixels = [&](const UiRect& r) {
        std::vector<Rgba> out;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.Bottom()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.Right()); ++x)
                out.push_back(frame->Pixel(x, y));
        return out;
    };
    for (const Shown& s : shown)
        withDigits.push_back(pixels(s.number));
    std::vector<SpriteRenderer*> digits;
    CollectComponents(*engine->Find("Stars"), digits);
    for (SpriteRenderer* d : digits)
        if (d->image.starts_with("map_digit_"))
            d->SetEnabled(false);
    Render();
    for (size_t k = 0; k < shown.size(); ++k) {
        const std::vector<Rgba> bare = pixels(shown[k].number);
        int ink = 0;
        for (size_t p = 0; p < bare.size(); ++p) {
            const Rgba a = withDigits[k][p], b = bare[p];
            ink += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f ? 1 : 0;
        }
        EXPECT_GT(ink, 40) << "no number on star " << shown[k].level;
    }

    // The star's body, at the top point of its face above the number: three plain kinds.
    Rgba done{}, current{}, locked{};
    for (const Shown& s : shown)
        if (s.level % 10 != 0) // a boss's badge shows through its locked face
            (s.level < 5    ? done
             : s.level == 5 ? current
                            : locked) = frame->Pixel(static_cast<int>(s.face.Center().x),
                                                     static_cast<int>(s.face.y + s.face.height * 0.3f));
    EXPECT_TRUE(Yellow(done)) << "done: gold " << done.r << "," << done.g << "," << done.b;
    EXPECT_TRUE(current.r > 0.9f && current.g < done.g - 0.12f && current.b < 0.35f)
        << "current: orange " << current.r << "," << current.g << "," << current.b;
    auto saturation = [](Rgba c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
    EXPECT_TRUE(locked.b >= locked.r && saturation(locked) < 0.3f && saturation(done) > 0.5f)
        << "locked: grey and cool " << locked.r << "," << locked.g << "," << locked.b;
}

// Where the state lines say a star or the boat takes a tap is where the player sees it: the
// point lies on its drawn picture, and for the opaque (reached) stars taking the stars away
// changes the frame there.
TEST_F(HudFrameTest, TheStarsAndTheBoatTakeTapsWhereTheyAreDrawn) {
    for (int maxLevel : {1, 3, 14}) {
        SCOPED_TRACE(maxLevel);
        Build(maxLevel);
        Frames(3);
        const nlohmann::ordered_json taps = TapTargets(*engine);
        SelectLevelStars& stars = *engine->Find("Stars")->GetComponent<SelectLevelStars>();
        auto inside = [](const UiRect& r, Vec2 p) {
            return p.x >= r.x && p.x <= r.Right() && p.y >= r.y && p.y <= r.Bottom();
        };
        auto at = [&](const std::string& name) {
            return Vec2{taps[name][0].get<float>(), taps[name][1].get<float>()};
        };
        ASSERT_TRUE(taps.contains("mapBear"));
        EXPECT_TRUE(inside(
            QuadRect(*engine, Quads(*engine->Find("SelectLevelBear")->GetComponent<SpriteRenderer>()).at(0)),
            at("mapBear")));
        std::vector<Vec2> reached;
        for (size_t i = 0; i < stars.stars.size(); ++i) {
            const int level = static_cast<int>(i) + 1;
            const std::string name = "star" + std::to_string(level);
            if (!taps.contains(name))
                continue;
            EXPECT_TRUE(inside(QuadRect(*engine, Quads(FaceSprite(*stars.stars[i])).at(0)), at(name)))
                << name << " takes taps off its picture";
            if (level <= maxLevel)
                reached.push_back(at(name));
        }
        ASSERT_TRUE(taps.contains("star" + std::to_string(maxLevel))) << "the current star takes taps";

        auto box = [&](Vec2 p) {
            std::vector<Rgba> out;
            for (int y = -8; y < 8; ++y)
                for (int x = -8; x < 8; ++x)
                    out.push_back(frame->Pixel(static_cast<int>(p.x) + x, static_cast<int>(p.y) + y));
            return out;
        };
        Render();
        std::vector<std::vector<Rgba>> withStars;
        for (Vec2 p : reached)
            withStars.push_back(box(p));
        std::vector<SpriteRenderer*> pictures;
        CollectComponents(*engine->Find("Stars"), pictures);
        for (SpriteRenderer* picture : pictures)
            picture->SetEnabled(false);
        Render();
        for (size_t k = 0; k < reached.size(); ++k) {
            const std::vector<Rgba> bare = box(reached[k]);
            int changed = 0;
            for (size_t p = 0; p < bare.size(); ++p) {
                const Rgba a = withStars[k][p], b = bare[p];
                changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f ? 1 : 0;
            }
            EXPECT_GT(changed, static_cast<int>(bare.size()) / 2)
                << "no star drawn at the tap point of a reached star";
        }
    }
}

// The map's exit button asks first: the question and its two buttons over the map, dimmed.
TEST_F(HudFrameTest, TheExitButtonShowsItsQuestionOverTheDimmedMap) {
    Build(3);
    Frames(30);
    const UiLayout& layout = engine->Find("UI")->GetComponent<UiDocument>()->Layout();
    const Vec2 sea{600, 1000}; // open water, clear of every star and of the card
    Render();
    const Rgba before = frame->Pixel(static_cast<int>(sea.x), static_cast<int>(sea.y));
    layout.Q("ExitButtonFace")->Click();
    UiElement& card = *layout.Q("LeaveGameFrame");
    for (int i = 0; i < 120 && !(card.IsDisplayed() && !card.IsTransitioning()); ++i)
        engine->Step();
    Render();
    EXPECT_GT(CountInk(*frame, layout.Q("LeaveGameTitle")->VisualRect(), DarkBrown), 400)
        << "the question is written";
    auto middle = [&](const char* name) {
        const Vec2 c = layout.Q(name)->VisualRect().Center();
        return frame->Pixel(static_cast<int>(c.x), static_cast<int>(c.y - 40.0f)); // above the word
    };
    const Rgba stay = middle("LeaveGameStayButtonFace"), leave = middle("LeaveGameQuitButtonFace");
    EXPECT_TRUE(stay.g > stay.r + 0.2f && stay.g > stay.b + 0.2f) << "stay is green";
    EXPECT_TRUE(Red(leave)) << "leave is red";
    const Rgba after = frame->Pixel(static_cast<int>(sea.x), static_cast<int>(sea.y));
    EXPECT_LT(after.r + after.g + after.b, 0.8f * (before.r + before.g + before.b)) << "the map is dimmed";
}

// True only if the whole box is inside the view. The limits are half extents around the world's
// origin, so this holds for a camera centred there.
bool InView(const Engine& engine, const Bounds2& b) {
    const float w = engine.GetCamera().HalfWidth(), h = engine.GetCamera().HalfHeight();
    return b.min.x >= -w && b.max.x <= w && b.min.y >= -h && b.max.y <= h;
}

// Not covered by the other: the current star stands clear of the map bear's boat.
float Overlap(const Bounds2& a, const Bounds2& b) {
    const float x = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float y = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return x > 0 && y > 0 ? x * y : 0.0f;
}

TEST_F(HudFrameTest, TheMapOpensWithTheBearAndItsStarInViewAtEveryLevel) {
    Build(1);
    SceneObject& mapBear = *engine->Find("SelectLevelBear");
    SelectLevelStars& stars = *engine->Find("Stars")->GetComponent<SelectLevelStars>();
    for (int level = 1; level <= scene->Context().levels->HighestLevel(); ++level) {
        // The map is set up again as on every return to it.
        SessionOf(*engine).maxLevel = level;
        SessionOf(*engine).currentLevel = level;
        MapOf(*engine).updateBear = true;
        mapBear.SetActive(false);
        mapBear.SetActive(true);
        Frames(3);
        const Bounds2 bear = mapBear.GetComponent<SpriteRenderer>()->WorldBounds();
        // Levels count from 1 and the stars from 0.
        const Bounds2 star = FaceSprite(*stars.stars[static_cast<size_t>(level - 1)]).WorldBounds();
        EXPECT_TRUE(InView(*engine, bear))
            << "bear off screen at level " << level << ": x " << bear.min.x << ".." << bear.max.x;
        EXPECT_TRUE(InView(*engine, star)) << "star off screen at level " << level;
        // A box of the star's size moved to the origin, used just for its area. The boat may cover
        // less than half of that: for a star of 1 x 1, less than 0.5.
        const Bounds2 size{{0, 0}, star.Size()};
        EXPECT_LT(Overlap(bear, star), 0.5f * size.Size().x * size.Size().y)
            << "star hidden under the boat at " << level;
    }
}

// ---- Catch and result ----------------------------------------------------------------------

// A can fished up shows once in every frame: on the hook, then in the bear's hands.
TEST_F(HudFrameTest, ACaughtCanIsDrawnOnceInEveryFrame) {
    for (uint64_t seed : {1u, 2u, 5u}) {
        Build(1, seed);
        Play(1);
        SecondaryFishes* can = ThrowAtACan();
        ASSERT_NE(can, nullptr) << "level 1 has a can (seed " << seed << ")";
        SkeletonAnimator& bear = *AnglerOf(*engine).bearAnimation;
        int shownByBear = 0;
        for (int f = 0; f < 600; ++f) {
            StepWithCanOnTheHook(*can);
            // What the frame draws of the can: its own renderers while they draw, and the
            // bear's picture of it.
            int cans = 0;
            auto count = [&](const Renderer& r, bool byBear) {
                for (const DrawQuad& q : Quads(r))
                    if (q.image.starts_with("creature_can")) {
                        ++cans;
                        shownByBear += byBear ? 1 : 0;
                    }
            };
            std::vector<Renderer*> own;
            if (can->Object().ActiveInHierarchy())
                CollectComponents(can->Object(), own);
            for (Renderer* r : own)
                if (r->Enabled())
                    count(*r, false);
            count(bear, true);
            ASSERT_LE(cans, 1) << "the can drawn twice in frame " << f << " (seed " << seed << ")";
        }
        EXPECT_GT(shownByBear, 10) << "the bear showed the can (seed " << seed << ")";
        EXPECT_FALSE(can->Object().ActiveSelf());
    }
}

// A can fished up takes its seconds off the clock, and "-3 s" floats down from the seconds in
// red, then fades away.
TEST_F(HudFrameTest, JunkFishedUpTakesSecondsOffTheClockShownUnderIt) {
    Build();
    Play(1);
    SecondaryFishes* can = ThrowAtACan();
    ASSERT_NE(can, nullptr);
    ASSERT_GT(can->timePenalty, 0.0f) << "cans cost time in the data";
    const UiRect clock = Rect(hud->timeLabel);
    const UiRect under{clock.x - 10.0f, clock.Bottom(), clock.width + 60.0f, 120.0f};
    float before = SessionOf(*engine).gameTime;
    int f = 0;
    for (; f < 600 && can->Object().ActiveSelf(); ++f) {
        before = SessionOf(*engine).gameTime;
        StepWithCanOnTheHook(*can);
    }
    ASSERT_FALSE(can->Object().ActiveSelf()) << "the bear fished the can up";
    EXPECT_NEAR(SessionOf(*engine).gameTime - before, can->timePenalty + 1.0f / 60.0f, 1e-3f);
    Frames(12);
    Render();
    EXPECT_EQ(hud->timePenaltyLabel->Text(), "-" + std::to_string(static_cast<int>(can->timePenalty)) + " s");
    EXPECT_GT(CountInk(*frame, under, Red), 60) << "the red seconds under the clock";
    Frames(90);
    Render();
    EXPECT_EQ(CountInk(*frame, under, Red), 0) << "gone after a second and a half";
}

TEST_F(HudFrameTest, TheResultPanelShowsOneBearWholeAboveTheCard) {
    Build();
    Play(1);
    ResultPartUIComponent& result = ShowResult(true);
    Frames(30);
    DrawList list;
    engine->BuildDrawList(list);
    int heads = 0;
    for (const DrawQuad& q : list.quads)
        heads += q.image.starts_with("angler_") && q.image.ends_with("_head") ? 1 : 0;
    EXPECT_EQ(heads, 1) << "one bear on the result panel";

    // The result bear stands wholly above the card, and is drawn there.
    SkeletonAnimator& resultBear = *engine->Find("ResultBear")->GetComponent<SkeletonAnimator>();
    const Bounds2 b = resultBear.WorldBounds();
    const Vec2 top = DesignPixel(*engine, {b.Center().x, b.max.y, 0});
    const Vec2 bottom = DesignPixel(*engine, {b.Center().x, b.min.y, 0});
    const UiRect card = result.winFrame->VisualRect();
    EXPECT_LE(bottom.y, card.y + 2.0f) << "the boat runs under the card's top edge";
    EXPECT_GE(top.y, 0.0f);
    Render();
    const UiRect above{card.x, top.y, card.width, bottom.y - top.y};
    EXPECT_GT(CountInk(*frame, above, [](Rgba c) { return c.r > c.b + 0.15f && c.r > 0.35f && c.r < 0.75f; }),
              500)
        << "the bear's brown over the card";
}

// The result's bear sits on its boat's deck with no sea between them, and the boat's rings are
// drawn round that boat, not left on the horizon where the level's boat floated.
TEST_F(HudFrameTest, TheResultBearSitsOnTheDeckAndTheRingsGoWithItsBoat) {
    struct Case {
        const char* character;
        bool won;
    } cases[] = {{"BrownBear", true}, {"PolarBear", false}, {"PandaBear", true}, {"GrizzlyBear", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.character) + (c.won ? " won" : " lost"));
        Build(1, 1, c.character);
        Play(1);
        const Vec2 levelHull{engine->Find("Bear")->Position().x, 0.42f * engine->GetCamera().HalfHeight()};
        ShowResult(c.won);
        Frames(90); // rings already on the water when the level ended have faded
        const SceneObject& resultBear = *engine->Find("ResultBear");
        const Vec2 resultHull = resultBear.Position().xy();
        const float scale = resultBear.LossyScale().x;
        int ringsLeftBehind = 0, ringsRoundTheBoat = 0;
        std::vector<UiRect> bodies, boats;
        auto look = [&] {
            DrawList list;
            engine->BuildDrawList(list);
            bodies.clear();
            boats.clear();
            for (const DrawQuad& q : list.quads) {
                const Vec2 at = q.transform.Apply({0, 0});
                // Rings lie along the waterline, about as wide as the boat.
                auto round = [&](Vec2 hull, float size) {
                    return std::fabs(at.x - hull.x) < 1.2f * size && std::fabs(at.y - hull.y) < 0.3f * size;
                };
                if (q.image == "effects_ring") {
                    ringsLeftBehind += round(levelHull, 1.0f);
                    ringsRoundTheBoat += round(resultHull, scale);
                }
                if (q.image.starts_with("angler_") && q.image.ends_with("_body"))
                    bodies.push_back(QuadRect(*engine, q));
                if (q.image == "angler_boat")
                    boats.push_back(QuadRect(*engine, q));
            }
        };
        // Down the middle of the bear, from its belly to the top of the boat's rim: its fur, then
        // the rim, and no sea. The win animation hops, so the bear's lowest pose over a whole
        // loop is the one that must sit.
        int leastSea = 1280;
        for (int f = 0; f < 120; f += 6, Frames(6)) {
            look();
            ASSERT_EQ(bodies.size(), 1u);
            ASSERT_EQ(boats.size(), 1u);
            Render();
            const UiRect body = bodies[0], boat = boats[0];
            const int x = static_cast<int>(body.Center().x);
            int sea = 0;
            for (int y = static_cast<int>(body.Center().y);
                 y < static_cast<int>(boat.y + 0.12f * boat.height); ++y)
                sea += LooksLikeSea(frame->Pixel(x, y));
            leastSea = std::min(leastSea, sea);
        }
        EXPECT_EQ(leastSea, 0) << "rows of sea between the bear and its deck";
        EXPECT_EQ(ringsLeftBehind, 0);
        EXPECT_GT(ringsRoundTheBoat, 20);
    }
}

} // namespace
} // namespace reelbay
