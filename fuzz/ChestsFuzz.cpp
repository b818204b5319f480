// The star chests' rewards, with the shipped shop for the outfits they name.
#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/StarChests.h"

#include <filesystem>

using namespace reelbay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    Engine engine(1);
    ShopCatalogue shop;
    shop.LoadFromFile(std::filesystem::path(REELBAY_DATA_DIR) / "shop" / "characters.json", engine);
    StarChests chests;
    std::string error;
    chests.LoadFromJson(fuzz::Text(data, size), "chests.json", 150, shop.Characters(), &error);
    return 0;
}
