// Particle effect files.
#include "FuzzSupport.h"
#include "engine/base/JsonField.h"
#include "engine/core/Engine.h"
#include "engine/effects/EffectLibrary.h"
#include "engine/effects/Effects.h"

#include <memory>

using namespace reelbay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    try {
        auto library = std::make_shared<EffectLibrary>();
        library->Add(EffectDefinition::Parse(fuzz::Text(data, size), "fx.json", "fx"));
        // Whatever reads must also play: release it, run it and draw it for a few frames.
        Engine engine;
        Effects& fx = Effects::Of(engine);
        fx.particles.UseLibrary(library);
        EffectOwner owner;
        fx.particles.Start(owner, "fx", {0, 0});
        DrawList list;
        for (int i = 0; i < 5; ++i) {
            engine.Step();
            engine.BuildDrawList(list);
        }
    } catch (const JsonReadError&) {
    }
    return 0;
}
