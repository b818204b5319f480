#pragma once

#include <string_view>

namespace reelbay {

// The game's version for --version and the log: the project's version and the commit it was
// built from, e.g. "0.1 (commit 1a2b3c4d5e6f)" (", modified" when the tree had changes; the
// version alone outside a git checkout). Written at every build by app/WriteVersion.cmake.
std::string_view ReelBayVersion();

} // namespace reelbay
