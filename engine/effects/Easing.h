#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace reelbay {

// The curves a tween or a particle's life can follow. Each maps progress 0..1 to 0..1 at the
// ends; Back and Elastic overshoot on the way (a pop that settles), Bounce lands like a ball.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    // 0 -> 1 -> 0 on a sine arch: a pulse or a shake envelope in one tween.
    Pulse,
};

// `t` is clamped to 0..1 first.
float ApplyEase(Ease ease, float t);

// "linear", "inQuad", "outQuad", "inOutQuad", "inCubic", "outCubic", "inOutCubic", "inBack",
// "outBack", "inOutBack", "outElastic", "outBounce", "pulse" (the names in effect data).
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

} // namespace reelbay
