// Taps as a finger or a mouse click gives them: the move, the press and the release all
// arrive before one frame. They must work on every screen, whatever came before.
#include "tests/app/TappedGame.h"

using namespace reelbay;

namespace {

struct QuickTaps : TappedGame {
    // Plays on from the map: the bear's level, back by `leave`, a star, back again, the bear.
    template <typename Leave>
    void MapTakesTapsAfter(Leave leave) {
        Tap("mapBear");
        LevelStarts(3);
        leave();
        ASSERT_TRUE(Shows(UIStates::SelectLevel));
        Tap("star1");
        LevelStarts(1);
        leave();
        ASSERT_TRUE(Shows(UIStates::SelectLevel));
        Tap("mapBear");
        LevelStarts(3);
    }
};

TEST_F(QuickTaps, TheMapTakesThemAfterPauseAndHome) {
    MapTakesTapsAfter([this] {
        Tap("PauseButtonFace");
        ASSERT_TRUE(Shows(UIStates::Pause));
        Tap("PauseMenuButtonFace");
    });
}

TEST_F(QuickTaps, TheMapTakesThemAfterALossAndHome) {
    MapTakesTapsAfter([this] {
        SessionOf(engine).gameTime = SessionOf(engine).maxGameTime - 0.5f;
        ASSERT_TRUE(Shows(UIStates::Lose));
        Tap("LoseMenuButtonFace");
    });
}

} // namespace
