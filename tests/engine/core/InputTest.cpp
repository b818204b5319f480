// How queued events become frames: a press and its release never share one.
#include "engine/core/Input.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace reelbay;

namespace {

// One frame of the pointer as its readers see it: P pressed, H held, R released, "-" nothing.
std::string PointerFrame(const Input& in) {
    std::string s;
    if (in.PointerPressedThisFrame())
        s += 'P';
    if (in.PointerHeld())
        s += 'H';
    if (in.PointerReleasedThisFrame())
        s += 'R';
    return s.empty() ? "-" : s;
}

// Uses the same letters as PointerFrame, for one key. The tests are independent, so a press frame
// reads "PH" because the key already counts as held in the frame that reports its press.
std::string KeyFrame(const Input& in, Key key) {
    std::string s;
    if (in.KeyPressedThisFrame(key))
        s += 'P';
    if (in.KeyHeld(key))
        s += 'H';
    if (in.KeyReleasedThisFrame(key))
        s += 'R';
    return s.empty() ? "-" : s;
}

TEST(Input, APressAndItsReleaseNeverLandInOneFrame) {
    struct Case {
        const char* what;
        const char* events; // d down, u up, m move, all queued before the first frame
        std::vector<std::string> frames;
    };
    // In "dudu" the first frame takes one press and stops at its release. The second takes that
    // release and the next press together, giving "PHR", and the last release is left for the
    // third. In "dd" the second down finds the pointer already held, so it adds no second P.
    const Case cases[] = {
        {"a quick tap", "du", {"PH", "R", "-"}},
        {"a move, then a quick tap (a click where the mouse went)", "mdu", {"PH", "R", "-"}},
        {"two quick taps", "dudu", {"PH", "PHR", "R", "-"}},
        {"a release of nothing", "u", {"-", "-"}},
        {"a press held on", "dd", {"PH", "H"}},
    };
    for (const Case& c : cases) {
        Input in;
        float x = 0.0f;
        for (const char* e = c.events; *e; ++e) {
            // Moving x by 10 per event gives each event its own position, so "mdu" has to end at
            // 30 even though its last event waits a frame.
            x += 10.0f;
            if (*e == 'd')
                in.QueuePointerDown({x, 1.0f});
            else if (*e == 'u')
                in.QueuePointerUp({x, 1.0f});
            else
                in.QueuePointerMove({x, 1.0f});
        }
        std::vector<std::string> seen;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            in.Sample();
            seen.push_back(PointerFrame(in));
        }
        EXPECT_EQ(seen, c.frames) << c.what;
        EXPECT_EQ(in.PointerPosition().x, x) << c.what << ": the position ends where the events did";
    }
}

TEST(Input, AReleaseThatWaitsKeepsTheEventsAfterItInOrder) {
    Input in;
    in.QueuePointerDown({10, 10});
    in.QueuePointerUp({10, 10});
    // The move and both key events are queued behind a release that has to wait. They must wait
    // with it, or the pointer would jump to 50,60 while still shown as pressed at 10,10.
    in.QueuePointerMove({50, 60});
    in.QueueKeyDown(Key::Escape);
    in.QueueKeyUp(Key::Escape);
    in.Sample();
    EXPECT_EQ(PointerFrame(in), "PH");
    EXPECT_EQ(in.PointerPosition(), (Vec2{10, 10}));
    EXPECT_EQ(KeyFrame(in, Key::Escape), "-") << "the key came after the release";
    // This frame takes the release, the move and the key press, then stops: the key's own release
    // may not share a frame with its press.
    in.Sample();
    EXPECT_EQ(PointerFrame(in), "R");
    EXPECT_EQ(in.PointerPosition(), (Vec2{50, 60}));
    EXPECT_EQ(KeyFrame(in, Key::Escape), "PH");
    in.Sample();
    EXPECT_EQ(KeyFrame(in, Key::Escape), "R");
    in.Sample();
    EXPECT_EQ(KeyFrame(in, Key::Escape), "-");
}

TEST(Input, AKeyTappedInOneFrameIsPressedThenReleased) {
    Input in;
    in.QueueKeyDown(Key::Space);
    in.QueueKeyUp(Key::Space);
    in.Sample();
    EXPECT_EQ(KeyFrame(in, Key::Space), "PH");
    in.Sample();
    EXPECT_EQ(KeyFrame(in, Key::Space), "R");
    in.Sample();
    EXPECT_EQ(KeyFrame(in, Key::Space), "-");
}

TEST(Input, ResetForgetsAWaitingRelease) {
    Input in;
    in.QueuePointerDown({1, 1});
    in.QueuePointerUp({1, 1});
    in.Sample();
    // At this point the pointer is held and its release is still queued. Reset has to drop both,
    // or the next Sample would report H or R.
    in.Reset();
    in.Sample();
    EXPECT_EQ(PointerFrame(in), "-");
}

} // namespace
