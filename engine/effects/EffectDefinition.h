#pragma once

#include "engine/effects/Easing.h"
#include "engine/effects/Tweens.h"
#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"

#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

// A [min, max] range; a particle draws its value from it (both ends included).
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

// One particle effect as designed in data/effects/<name>.json. Every field but "image" has a
// default; ranges are [min, max] or one number for both:
//   image      art name of each particle's quad
//   burst      particles released at once when the effect starts (0)
//   rate       particles a second while it runs (0: a burst only)
//   duration   seconds an emitter runs (0: until stopped)
//   lifetime   seconds each particle lives ([0.5, 1])
//   speed      world units a second ([1, 2]); angle: direction in degrees, 90 is up ([0, 360])
//   area       [w, h]: particles start anywhere in a box of that size around the point ([0, 0])
//   gravity    [x, y] world units/s² ([0, 0]); drag: velocity lost per second, 0..20 (0)
//   size       [start, end] world units over the life, along sizeEase ([0.2, 0.2], "linear");
//              sizeJitter scales each particle's size by a factor from the range ([1, 1])
//   aspect     width / height of the quad (1)
//   colors     start colours, "#RRGGBB[AA]", one picked per particle (["#FFFFFF"]);
//              endColor, when given, is blended to over the life
//   alpha      [start, end] opacity over the life ([1, 0]); fadeIn: fraction of the life spent
//              fading in from 0 (0)
//   rotation   start angle in degrees ([0, 0]); spin: degrees a second ([0, 0])
//   layer      sorting layer ("Default"); order: order in layer (0)
//   clock      "game" (stops with the pause) or "real" ("game")
struct EffectDefinition {
    std::string name;
    std::string image;
    int burst = 0;
    float rate = 0.0f;
    float duration = 0.0f;
    FloatRange lifetime{0.5f, 1.0f};
    FloatRange speed{1.0f, 2.0f};
    FloatRange angle{0.0f, 360.0f};
    Vec2 area{};
    Vec2 gravity{};
    float drag = 0.0f;
    FloatRange size{0.2f, 0.2f}; // start, end
    Ease sizeEase = Ease::Linear;
    FloatRange sizeJitter{1.0f, 1.0f};
    float aspect = 1.0f;
    std::vector<Rgba> colors{Rgba::White()};
    bool hasEndColor = false;
    Rgba endColor = Rgba::White();
    FloatRange alpha{1.0f, 0.0f}; // start, end
    float fadeIn = 0.0f;
    FloatRange rotation{};
    FloatRange spin{};
    std::string layer = "Default";
    int order = 0;
    EffectClock clock = EffectClock::Game;

    // Reads one effect file's text. Throws JsonReadError naming the file, the field and the
    // value ("ui_confetti.json: lifetime: expected a positive number, got -1").
    static EffectDefinition Parse(std::string_view text, std::string_view fileName, std::string name);
};

} // namespace reelbay
