// The "Save" text in the store: the record loads what reads or starts afresh, never crashes,
// and a count the text holds as a usable whole number is the count loaded.
#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "game/GameStates.h"
#include "game/state/Save.h"

#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

using namespace reelbay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text(fuzz::Text(data, size));
    Engine engine(1);
    EmplaceGameStates(engine);
    engine.Store().SetString(Save::kStoreKey, text);
    Save& save = engine.CreateObject("Save").AddComponent<Save>();
    engine.Step();
    if (save.saveObject.levelUpUniqueCount < 0)
        std::abort();
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        const auto& count = json.at("levelUpUniqueCount");
        if (count.is_number_integer() && count.get<int64_t>() >= 0 &&
            count.get<int64_t>() <= std::numeric_limits<int32_t>::max() &&
            save.saveObject.levelUpUniqueCount != count.get<int64_t>())
            std::abort();
    } catch (const nlohmann::json::exception&) {
        // Not an object with a count the library reads: nothing more to compare.
    }
    return 0;
}
