#pragma once

namespace reelbay {

// A colour of four 32-bit floats in 0..1.
struct Rgba {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Rgba&) const = default;

    static constexpr Rgba White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Rgba Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Rgba Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    // "#RRGGBB" or "#RRGGBBAA"; returns false and leaves `out` alone on anything else.
    static bool FromHex(const char* text, Rgba& out);
};

} // namespace reelbay
