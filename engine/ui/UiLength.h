#pragma once

namespace reelbay {

// A length in the style language: pixels plus a percentage of a reference size, or auto.
// Keeping both parts lets a transition run from "0" to "100%" without knowing the box yet.
struct UiLength {
    float px = 0.0f;
    float percent = 0.0f;
    bool isAuto = false;

    static constexpr UiLength Px(float value) { return {value, 0.0f, false}; }
    static constexpr UiLength Percent(float value) { return {0.0f, value, false}; }
    static constexpr UiLength Auto() { return {0.0f, 0.0f, true}; }

    constexpr float Resolve(float reference) const { return px + percent * reference / 100.0f; }
    constexpr bool operator==(const UiLength&) const = default;
};

} // namespace reelbay
