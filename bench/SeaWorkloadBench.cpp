// A small sea built from the engine's own parts, to compare the engine's cost per frame with
// the same work written as one flat loop: N swimmers (4 of 5 fish, the rest creatures) in a
// band, a hook going down and up through them, a drifting boat and 10 looping timed sequences.
// Units are design pixels (the screen is 720 x 1280, so W = 360 and H = 640).
//
//   bench_sea_workload [--frames F] [N ...]   (default: 20 000 frames at 25, 100, 400 and 1 000)
#include "engine/base/Log.h"
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace reelbay;

namespace {

constexpr float W = 360.0f;
constexpr float H = 640.0f;
// Comes to 396 px. Creatures turn round here, while fish swim on to 1.25 times this, 495 px,
// before they wrap, so both leave the 360 px half width first.
constexpr float Border = 1.1f * W;
// The band runs from -512 to 128 px. The hook travels between 200 and -560, so each trip crosses
// the whole band.
constexpr float BandBottom = -0.8f * H;
constexpr float BandTop = 0.2f * H;
constexpr int WarmUpFrames = 300;
constexpr int DefaultTimedFrames = 20000;
// Only the hook counts contacts: swimmers meet the hook, never each other.
constexpr uint32_t SwimmerCategory = 1u << 1;
constexpr uint32_t HookCategory = 1u << 2;

// Draws a vertical direction every two seconds and bounces inside the band.
class SeaSwimmer : public Component {
public:
    float speed = 0;    // px/s, horizontal
    float vertical = 0; // px/s
    bool wraps = true;  // fish come back on the other side, creatures turn round
    float direction = 1;
    float verticalDirection = 1;

protected:
    void Update() override {
        float dt = GetTime().DeltaTime();
        timer += dt;
        // The timer restarts from 0 and drops the overshoot, so draws come at the first frame at
        // or past two seconds, not on an exact two-second grid.
        if (timer >= 2.0f) {
            timer = 0;
            verticalDirection = GetRandom().Range(0, 2) == 0 ? -1.0f : 1.0f;
        }
        Vec3 p = Object().LocalPosition();
        p.x += direction * speed * dt;
        p.y += verticalDirection * vertical * dt;
        // Each edge sets a fixed direction instead of negating the current one. The position isn't
        // clamped, so a swimmer still outside on the next frame keeps heading back rather than
        // flipping every frame.
        if (p.y <= BandBottom)
            verticalDirection = 1;
        else if (p.y >= BandTop)
            verticalDirection = -1;
        if (wraps) {
            // Strict comparisons: a fish placed exactly at -495 or 495 by the wrap doesn't meet
            // the opposite test and jump straight back.
            if (p.x > 1.25f * Border)
                p.x = -1.25f * Border;
            else if (p.x < -1.25f * Border)
                p.x = 1.25f * Border;
        } else if ((p.x >= Border && direction > 0) || (p.x <= -Border && direction < 0)) {
            // Reached only when moving outwards, so a creature that overshot 396 turns once and
            // isn't turned again while it is still outside.
            direction = -direction;
        }
        Object().SetLocalPosition(p);
    }

private:
    float timer = 0;
};

class SeaHook : public Component {
public:
    int contacts = 0;

protected:
    // Moves in the late phase, after the swimmers' Update of the same frame. One way is 760 px at
    // 300 px/s, about 2.5 s, so a round trip takes about 5 s of engine time.
    void LateUpdate() override {
        Vec3 p = Object().LocalPosition();
        p.y += (sinking ? -300.0f : 300.0f) * GetTime().DeltaTime();
        if (sinking && p.y <= -560.0f)
            sinking = false;
        else if (!sinking && p.y >= 200.0f)
            sinking = true;
        Object().SetLocalPosition(p);
    }
    // Counts entries, not frames of overlap. The count also grows during warm-up, so RunSea
    // subtracts a starting value.
    void OnTriggerEnter(Collider&) override { ++contacts; }

private:
    bool sinking = true;
};

class SeaBoat : public Component {
protected:
    void Update() override {
        timer += GetTime().DeltaTime();
        if (timer >= 2.0f) {
            timer = 0;
            direction = GetRandom().Range(0, 2) == 0 ? -1.0f : 1.0f;
        }
        Vec3 p = Object().LocalPosition();
        p.x += 2.0f * direction;
        // The limits override the random draw: from 300 px outwards the next move goes left
        // whatever was drawn, and the mirror case holds at -300.
        if (p.x >= 300.0f)
            direction = -1;
        else if (p.x <= -300.0f)
            direction = 1;
        Object().SetLocalPosition(p);
    }

private:
    float timer = 0;
    float direction = 1;
};

class Ticker : public Component {
public:
    long ticks = 0;
    // Never returns by itself: it sleeps at the co_await and counts one tick for each wake-up. All
    // running loops add to the same `ticks`, so the ticker must outlive them.
    TimedSequence Loop(float seconds) {
        for (;;) {
            co_await Wait::Seconds(seconds);
            ++ticks;
        }
    }
};

// Covers the timed frames only. The two counts show that the sea was really doing work, and let
// runs be compared.
struct Result {
    double microsPerFrame;
    int contacts;
    long ticks;
};

// Builds a fresh engine for each call, so nothing carries over from one size to the next.
// `timedFrames` must be above 0 because the mean divides by it; main checks that.
Result RunSea(int swimmers, int timedFrames) {
    Engine engine(7);
    Random& random = engine.GetRandom();

    // Multiplies before dividing, so integer rounding comes last: 25 gives 20 fish and 5
    // creatures, 3 gives 2 and 1.
    const int fishCount = swimmers * 4 / 5;
    for (int i = 0; i < swimmers; ++i) {
        bool fish = i < fishCount;
        SceneObject& o = engine.CreateObject((fish ? "fish" : "creature") + std::to_string(i));
        // Inside braces the draws run left to right, x before y. Adding or reordering draws in
        // this loop changes the whole sea that follows.
        o.SetPosition({random.Range(-Border, Border), random.Range(BandBottom, BandTop), 0});
        auto& s = o.AddComponent<SeaSwimmer>();
        s.wraps = fish;
        s.speed = fish ? random.Range(60.0f, 140.0f) : random.Range(40.0f, 80.0f);
        s.vertical = random.Range(10.0f, 40.0f);
        s.direction = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
        Collider* collider = nullptr;
        if (fish) {
            auto& circle = o.AddComponent<CircleCollider>();
            circle.radius = 18.0f;
            collider = &circle;
        } else {
            auto& box = o.AddComponent<BoxCollider>();
            box.size = {80.0f, 40.0f};
            collider = &box;
        }
        collider->category = SwimmerCategory;
        collider->mask = HookCategory;
    }
    SceneObject& hookObject = engine.CreateObject("hook");
    // Starts at the top of its travel, matching `sinking` being true at first.
    hookObject.SetPosition({0, 200.0f, 0});
    auto& hook = hookObject.AddComponent<SeaHook>();
    auto& hookCollider = hookObject.AddComponent<BoxCollider>();
    hookCollider.size = {16.0f, 24.0f};
    hookCollider.category = HookCategory;
    hookCollider.mask = SwimmerCategory;
    engine.CreateObject("boat").AddComponent<SeaBoat>();

    auto& ticker = engine.CreateObject("ticker").AddComponent<Ticker>();
    // Runs one frame before the sequences start, so they begin on a ticker that has already been
    // through a step.
    engine.Step();
    // The periods run from 0.5 to 1.4 s in steps of 0.1, which spreads the wake-ups over different
    // frames.
    for (int i = 0; i < 10; ++i)
        ticker.StartSequence(ticker.Loop(0.5f + 0.1f * static_cast<float>(i)));

    for (int i = 0; i < WarmUpFrames; ++i)
        engine.Step();
    int contactsBefore = hook.contacts;
    long ticksBefore = ticker.ticks;

    // A steady clock never jumps when the system time is adjusted. Only the stepping lies between
    // the two readings; building the sea and warming up stay out.
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < timedFrames; ++i)
        engine.Step();
    auto elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start);
    return {elapsed.count() / timedFrames, hook.contacts - contactsBefore, ticker.ticks - ticksBefore};
}

} // namespace

int main(int argc, char** argv) {
    Log::SetConsoleQuiet(true);
    int timedFrames = DefaultTimedFrames;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A trailing --frames with no value after it isn't taken as the option. It falls through
        // to atoi, gives 0 and is refused below.
        const bool framesOption = arg == "--frames" && i + 1 < argc;
        // The increment skips the option's value, so the message below shows the value itself.
        // Text without leading digits gives 0 and is refused like zero.
        const int value = std::atoi(framesOption ? argv[++i] : argv[i]);
        if (value <= 0) {
            std::fprintf(stderr, "bench_sea_workload: '%s' is not a positive number\n", argv[i]);
            return 2;
        }
        // Runs start only after all arguments are read, so --frames applies to every size wherever
        // it stands, and the last one given wins.
        if (framesOption)
            timedFrames = value;
        else
            sizes.push_back(value);
    }
    if (sizes.empty())
        sizes = {25, 100, 400, 1000};
    for (int swimmers : sizes) {
        const Result r = RunSea(swimmers, timedFrames);
        std::printf("reelbay sea workload N=%d: %.2f us/frame over %d frames (contacts %d, ticks %ld)\n",
                    swimmers, r.microsPerFrame, timedFrames, r.contacts, r.ticks);
        // Shows each size's result as soon as it is ready, even when the output goes to a pipe.
        std::fflush(stdout);
    }
    return 0;
}
