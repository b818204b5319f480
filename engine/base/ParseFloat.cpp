#include "engine/base/ParseFloat.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace reelbay {

bool ParseFloat(std::string_view text, float& out) {
#if defined(__cpp_lib_to_chars)
    if (text.empty())
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
#else
    return ParseFloatWithStrtof(text, out);
#endif
}

bool ParseFloatWithStrtof(std::string_view text, float& out) {
    // strtof reads more than from_chars does (leading spaces, a '+', hexadecimal): those are
    // refused first. The C library reads in the "C" locale's notation unless a program
    // changes its locale, which the game never does.
    if (text.empty())
        return false;
    const char first = text.front();
    if (first == ' ' || first == '\t' || first == '\n' || first == '\r' || first == '\f' || first == '\v' ||
        first == '+' || text.find_first_of("xX") != std::string_view::npos)
        return false;
    const std::string copy(text); // strtof wants a terminated string
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size())
        return false;
    out = value;
    return true;
}

} // namespace reelbay
