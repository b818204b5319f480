#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

// The language a system locale asks for, among the game's languages (codes such as "en",
// "de", "pt-BR"). A POSIX locale ("de_DE.UTF-8", "pt_BR", "fr_CA@euro") and a browser tag
// ("es-419", "pt-br") read alike: the exact language and region first, then any table of the
// same language ("pt" and "pt_PT" -> "pt-BR"). Empty when none fits, and for "C" and "POSIX".
class LocaleName {
public:
    static std::string Match(std::string_view locale, const std::vector<std::string>& available);
};

} // namespace reelbay
