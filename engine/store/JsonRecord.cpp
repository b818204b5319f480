#include "engine/store/JsonRecord.h"

namespace reelbay::JsonRecord::detail {

std::string Describe(const nlohmann::json::exception& e) {
    std::string what = e.what();
    if (what.rfind("[json.exception", 0) == 0) {
        if (auto end = what.find("] "); end != std::string::npos)
            what.erase(0, end + 2);
    }
    return what;
}

} // namespace reelbay::JsonRecord::detail
