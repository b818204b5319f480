/*
 * Compares in lower case twice, first the whole tag and then the part before the first hyphen, and
 * returns the code as `available` spells it.
 */
#include "engine/ui/LocaleName.h"

#include <cctype>

namespace reelbay {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string LocaleName::Match(std::string_view locale, const std::vector<std::string>& available) {
    // "pt_BR.UTF-8@euro" -> "pt-br"
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string tag = Lower(locale);
    for (char& c : tag)
        if (c == '_')
            c = '-';
    const std::string language = tag.substr(0, tag.find('-'));
    if (language.empty() || language == "c" || language == "posix")
        return {};
    for (const std::string& code : available)
        if (Lower(code) == tag)
            return code;
    // The first entry of the language wins, so the order of `available` chooses between two
    // regions of it.
    for (const std::string& code : available)
        if (Lower(code.substr(0, code.find('-'))) == language)
            return code;
    return {};
}

} // namespace reelbay
