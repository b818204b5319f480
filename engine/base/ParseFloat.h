#pragma once

#include <string_view>

namespace reelbay {

// The whole of `text` as a float in the "C" locale's notation (std::from_chars' general
// format: no leading '+', no spaces); false when anything is left over or it is out of range.
bool ParseFloat(std::string_view text, float& out);

// The same answers through strtof, for standard libraries without the floating-point
// std::from_chars (the browser build's libc++); ParseFloat uses it there. Public so the
// tests hold both to one table.
bool ParseFloatWithStrtof(std::string_view text, float& out);

} // namespace reelbay
