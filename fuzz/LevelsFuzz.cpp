// The level rules, and the map whose stars must match them: the first byte picks which.
#include "FuzzSupport.h"
#include "app/MapData.h"
#include "game/session/LevelCatalogue.h"

using namespace reelbay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    if (size == 0)
        return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    std::string error;
    if (data[0] % 2 == 0) {
        LevelCatalogue levels;
        if (levels.LoadFromJson(text, "levels.json", &error))
            for (int level = 0; level <= levels.HighestLevel() + 1; ++level)
                (void)levels.BandOf(level);
    } else {
        MapData map;
        map.LoadFromJson(text, "map.json", 50, error);
    }
    return 0;
}
