#pragma once

#include <filesystem>

namespace reelbay {

// The folder of the game's designer data: $REELBAY_DATA when set, else the source tree's
// data/ folder, as an absolute path fixed at build time, so the game and its tests find the
// same data from any working directory.
std::filesystem::path DataFolder();

} // namespace reelbay
