/*
 * Picks the data folder anew on each call, treating an empty environment variable as if it were
 * unset.
 */
#include "engine/base/DataFolder.h"

#include <cstdlib>

#ifndef REELBAY_SOURCE_DATA_DIR
#error "REELBAY_SOURCE_DATA_DIR must name the source tree's data folder"
#endif

namespace reelbay {

std::filesystem::path DataFolder() {
    if (const char* env = std::getenv("REELBAY_DATA"); env && *env)
        return env;
    return REELBAY_SOURCE_DATA_DIR;
}

} // namespace reelbay
