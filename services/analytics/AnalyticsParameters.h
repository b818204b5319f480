#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace reelbay {

// An event's parameters in the order they were added; values are numbers or text.
using AnalyticsValue = std::variant<int, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// The text a backend sends for a value: the level 7 goes out as "7".
std::string ToText(const AnalyticsValue& value);

} // namespace reelbay
