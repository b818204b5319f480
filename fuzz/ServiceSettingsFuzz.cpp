// services.json in the player's folder.
#include "FuzzSupport.h"
#include "services/sdk/ServiceSettings.h"

using namespace reelbay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const auto folder = fuzz::ScratchFolder();
    // The folder was just emptied, so no earlier settings remain, and WriteFile closes the file
    // before Load opens it.
    fuzz::WriteFile(folder / ServiceSettings::kFileName, fuzz::Text(data, size));
    ServiceSettings::Load(folder);
    return 0;
}
