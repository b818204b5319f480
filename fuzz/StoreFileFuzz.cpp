// The player's store file as it may be found on disk: opening never crashes, and whatever was
// loaded flushes and reads back the same.
#include "FuzzSupport.h"
#include "engine/store/KeyValueStore.h"

#include <cstdlib>

using namespace reelbay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const auto file = fuzz::ScratchFolder() / "store.json";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    KeyValueStore store(file);
    const int32_t coins = store.GetInt("PlayerCoins", -12345);
    if (store.Flush()) {
        KeyValueStore again(file);
        if (again.GetInt("PlayerCoins", -12345) != coins)
            std::abort();
    }
    return 0;
}
