#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace reelbay {

// The files of `folder` whose name ends in `extension` (".json"), sorted by name. On a folder
// that cannot be read returns false with one line in `error` naming it.
bool ListFiles(const std::filesystem::path& folder, const std::string& extension,
               std::vector<std::filesystem::path>& out, std::string* error);

} // namespace reelbay
