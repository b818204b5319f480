// One frame of a scene the size of a busy level: 300 objects, 300 components with an update
// and an after-update, 100 waiting sequences and 60 colliders, some of them touching.
#include "engine/base/Log.h"
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>
#include <cmath>

using namespace reelbay;

namespace {

// Writes its object's transform twice a frame, the position in Update and the rotation in
// LateUpdate, so transform changes are part of the measured cost.
class Swimmer : public Component {
public:
    float speed = 1.0f;
    float phase = 0.0f;
    int contacts = 0;

    // Does nothing between waits and has no end, so what it costs is the waiting itself.
    TimedSequence Idle(float seconds) {
        for (;;)
            co_await Wait::Seconds(seconds);
    }

protected:
    void Update() override {
        // Reads the whole position so that y and z survive; only x follows the sine, between -2.5
        // and 2.5.
        Vec3 p = Object().LocalPosition();
        phase += GetTime().DeltaTime() * speed;
        p.x = 2.5f * std::sin(phase);
        Object().SetLocalPosition(p);
    }
    void LateUpdate() override {
        Vec3 e = Object().LocalEulerAngles();
        // Keeps the angle below 360: 359.8 + 0.5 wraps to 0.3.
        e.z = std::fmod(e.z + 0.5f, 360.0f);
        Object().SetLocalEulerAngles(e);
    }
    void OnTriggerEnter(Collider&) override { ++contacts; }
};

void BM_EngineFrame(benchmark::State& state) {
    Log::SetConsoleQuiet(true);
    // The fixed seed gives the same scene on each run.
    Engine engine(7);
    Random& random = engine.GetRandom();
    std::vector<Swimmer*> swimmers;
    for (int i = 0; i < 300; ++i) {
        SceneObject& o = engine.CreateObject("fish" + std::to_string(i));
        // The random x lasts until the first Update, which sets x from the phase; the random y
        // stays.
        o.SetPosition({random.Range(-2.5f, 2.5f), random.Range(-4.5f, 4.5f), 0});
        auto& s = o.AddComponent<Swimmer>();
        s.speed = random.Range(0.5f, 2.0f);
        s.phase = random.Range(0.0f, 6.28f);
        swimmers.push_back(&s);
        // The first 60 objects get 30 circles and 30 boxes, in turn.
        if (i < 60) {
            if (i % 2 == 0)
                o.AddComponent<CircleCollider>().radius = 0.2f;
            else
                o.AddComponent<BoxCollider>().size = {0.5f, 0.25f};
        }
    }
    engine.Step();
    // Long, scattered waits leave nearly all 100 sequences asleep in a given frame.
    for (int i = 0; i < 100; ++i)
        swimmers[i]->StartSequence(swimmers[i]->Idle(random.Range(5.0f, 50.0f)));
    for (int i = 0; i < 60; ++i)
        engine.Step();

    for (auto _ : state)
        engine.Step();

    int contacts = 0;
    for (auto* s : swimmers)
        contacts += s->contacts;
    // kAvgIterations divides the sum by the iteration count: 5000 contacts over 1000 iterations
    // show as 5.
    state.counters["contacts/frame"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
    state.counters["sequences"] = static_cast<double>(engine.Sequences().RunningCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

} // namespace
