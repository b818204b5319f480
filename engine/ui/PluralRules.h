#pragma once

#include <cstdint>
#include <string_view>

namespace reelbay {

// Which plural form a whole number takes in a language: "one" or "other". English, Spanish
// and German use "one" for 1 only; French and Brazilian Portuguese for 0 and 1 as well
// ("0 poisson", "1 peixe"). An unknown language counts like English.
class PluralRules {
public:
    static std::string_view Form(std::string_view languageCode, int64_t count);
};

} // namespace reelbay
