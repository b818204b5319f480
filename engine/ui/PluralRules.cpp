/*
 * Looks only at the part before the first hyphen, so "pt-BR" and "pt" both count 0 as "one".
 */
#include "engine/ui/PluralRules.h"

namespace reelbay {

std::string_view PluralRules::Form(std::string_view languageCode, int64_t count) {
    const std::string_view language = languageCode.substr(0, languageCode.find('-'));
    const bool zeroIsOne = language == "fr" || language == "pt";
    if (count == 1 || (zeroIsOne && count == 0))
        return "one";
    return "other";
}

} // namespace reelbay
