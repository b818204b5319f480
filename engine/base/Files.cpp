#include "engine/base/Files.h"

#include <algorithm>

namespace reelbay {

bool ListFiles(const std::filesystem::path& folder, const std::string& extension,
               std::vector<std::filesystem::path>& out, std::string* error) {
    out.clear();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == extension)
            out.push_back(entry.path());
    if (ec) {
        if (error)
            *error = "cannot read the folder '" + folder.string() + "': " + ec.message();
        return false;
    }
    std::sort(out.begin(), out.end());
    return true;
}

} // namespace reelbay
