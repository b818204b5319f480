// The "Save" text in the store: the record loads or starts afresh, never crashes.
#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "game/GameStates.h"
#include "game/state/Save.h"

using namespace reelbay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    Engine engine(1);
    EmplaceGameStates(engine);
    engine.Store().SetString(Save::kStoreKey, std::string(fuzz::Text(data, size)));
    engine.CreateObject("Save").AddComponent<Save>();
    engine.Step();
    return 0;
}
