// Window layouts and style sheets: the first byte picks which, errors are UiLoadError only.
#include "FuzzSupport.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiLoadError.h"
#include "engine/ui/UiStyleSheet.h"

using namespace reelbay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    if (size == 0)
        return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    try {
        if (data[0] % 2 == 0)
            UiStyleSheet::Parse(text, "windows.style.json");
        else
            UiLayout::Parse(text, "windows.layout.json", std::filesystem::path(REELBAY_DATA_DIR) / "ui");
    } catch (const UiLoadError&) {
    }
    return 0;
}
