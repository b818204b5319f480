/*
 * Turns linear progress into eased progress with one closed-form formula per curve, and translates
 * between curves and their names in effect data. Both name lookups scan the same table, so the two
 * directions can't disagree. ApplyEase holds no state: the result depends on the curve and t
 * alone.
 */
#include "engine/effects/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace reelbay {

namespace {

// A curve without a row here still works in ApplyEase, but EaseFromName rejects its name and
// EaseName reports it as "linear".
constexpr std::array<std::pair<Ease, std::string_view>, 13> kNames{{
    {Ease::Linear, "linear"},
    {Ease::InQuad, "inQuad"},
    {Ease::OutQuad, "outQuad"},
    {Ease::InOutQuad, "inOutQuad"},
    {Ease::InCubic, "inCubic"},
    {Ease::OutCubic, "outCubic"},
    {Ease::InOutCubic, "inOutCubic"},
    {Ease::InBack, "inBack"},
    {Ease::OutBack, "outBack"},
    {Ease::InOutBack, "inOutBack"},
    {Ease::OutElastic, "outElastic"},
    {Ease::OutBounce, "outBounce"},
    {Ease::Pulse, "pulse"},
}};

constexpr float kBack = 1.70158f;
constexpr float kHalfTurn = std::numbers::pi_v<float>;

float OutBounce(float t) {
    // Four arcs of one parabola, each shifted to its own centre and lifted. For t = 0.5 the second
    // applies: 0.5 - 1.5 / 2.75 = -0.045, squared times 7.5625 is 0.0156, plus 0.75 gives 0.766.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

} // namespace

float ApplyEase(Ease ease, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
        float u = 1.0f - t;
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    }
    case Ease::InBack:
        // Negative until t passes kBack / (kBack + 1), about 0.63; at t = 0.5 it gives about
        // -0.088.
        return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
        float u = t - 1.0f;
        return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
    }
    case Ease::InOutBack: {
        constexpr float c = kBack * 1.525f;
        if (t < 0.5f)
            return (2.0f * t) * (2.0f * t) * ((c + 1.0f) * 2.0f * t - c) / 2.0f;
        float u = 2.0f * t - 2.0f;
        return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
    }
    case Ease::OutElastic:
        // At t = 1 the formula would give about 1.0005, so the ends are returned exactly.
        if (t <= 0.0f || t >= 1.0f)
            return t;
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kHalfTurn / 3.0f)) + 1.0f;
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::Pulse:
        return std::sin(t * kHalfTurn);
    }
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [ease, text] : kNames)
        if (text == name)
            return ease;
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, text] : kNames)
        if (value == ease)
            return text;
    return "linear";
}

} // namespace reelbay
