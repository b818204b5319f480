/*
 * Decides whether a JSON number can be stored in an int32_t without loss; floating-point values
 * such as 2.0 are refused too.
 */
#include "engine/store/JsonRecord.h"

#include <cstdint>
#include <limits>

namespace reelbay::JsonRecord::detail {

bool IsInt32(const nlohmann::json& value) {
    // Tested first because is_number_integer also accepts unsigned values, and huge ones would
    // turn negative as int64_t.
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        return number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
    }
    return false;
}

} // namespace reelbay::JsonRecord::detail
