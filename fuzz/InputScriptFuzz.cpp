// The runner's input scripts.
#include "FuzzSupport.h"
#include "app/InputScript.h"

using namespace reelbay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    std::string error;
    // Parse gets its own string copied by length, so null bytes in the input do not shorten it.
    InputScript::Parse(std::string(fuzz::Text(data, size)), "script.txt", 50, error);
    return 0;
}
