// The level backdrops.
#include "FuzzSupport.h"
#include "game/sealife/BackgroundCatalogue.h"

using namespace reelbay;

// The catalogue is built anew for each input, so nothing loaded from an earlier one affects this
// run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    BackgroundCatalogue catalogue;
    std::string error;
    catalogue.LoadFromJson(fuzz::Text(data, size), "backgrounds.json", &error);
    return 0;
}
