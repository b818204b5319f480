// The shop's characters and skins.
#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "game/shop/ShopCatalogue.h"

using namespace reelbay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    // Engine and catalogue are new for each input; the engine is declared first, so it is
    // destroyed after the catalogue.
    Engine engine(1);
    ShopCatalogue catalogue;
    std::string error;
    catalogue.LoadFromJson(fuzz::Text(data, size), "characters.json", engine, &error);
    return 0;
}
