/*
 * Selects which IAdsProvider the factory builds; AdsPlugin asks for IS.
 */
#pragma once

#include <cstdint>

namespace reelbay {

enum class AdsProviderName : int32_t { AdMob = 0, IS = 1 };

} // namespace reelbay
