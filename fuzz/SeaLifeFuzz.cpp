// Sea-life designer data: the input replaces one of the three files (chosen by its first
// byte), the other two are the game's own.
#include "FuzzSupport.h"
#include "game/sealife/SeaLifeCatalogue.h"

#include <fstream>
#include <sstream>

using namespace reelbay;

namespace {
std::string ReadData(const char* name) {
    std::ifstream in(std::filesystem::path(REELBAY_DATA_DIR) / "sealife" / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static const std::string files[3] = {ReadData("fishes.json"), ReadData("creatures.json"),
                                         ReadData("pools.json")};
    if (size == 0)
        return 0;
    std::string texts[3] = {files[0], files[1], files[2]};
    texts[data[0] % 3] = std::string(fuzz::Text(data + 1, size - 1));
    SeaLifeCatalogue catalogue;
    std::string error;
    catalogue.LoadJson(texts[0], texts[1], texts[2], &error);
    return 0;
}
