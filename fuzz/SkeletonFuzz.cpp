// Skeletons with their animations.
#include "FuzzSupport.h"
#include "engine/animation/SkeletonData.h"

using namespace reelbay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    SkeletonData skeleton;
    std::string error;
    // The result and error text are ignored: rejecting a malformed skeleton is as good an outcome
    // as loading it.
    skeleton.LoadFromJson(fuzz::Text(data, size), "bear.json", &error);
    return 0;
}
