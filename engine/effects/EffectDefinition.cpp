/*
 * Turns the JSON text of one particle effect into an EffectDefinition. Parse wraps the document in
 * a root field, checks its member names, then reads field after field into a struct that starts
 * out with its defaults, so a key the file leaves out keeps its default. The small helpers read
 * the shapes that recur (range, vector, colour), and the lambdas passed to them carry the limits
 * for each field. A bad value ends the parse with an exception, so a caller gets a whole
 * definition or none.
 */
#include "engine/effects/EffectDefinition.h"

#include "engine/base/JsonField.h"

#include <string>

namespace reelbay {

namespace {

// Particle sizes and the area they start in, in world units (the view is about 10 high): far
// larger is a typo, and would overflow the particle's raster size.
constexpr float kLargestSize = 100.0f;

// [min, max] or one number, each checked by `check`.
template <typename Check>
FloatRange ReadRange(const JsonField& field, Check check) {
    // A single number serves as both ends: 3 gives {3, 3}, so there is no spread and no change
    // over the life.
    if (field.IsNumber()) {
        float v = check(field);
        return {v, v};
    }
    auto [a, b] = field.Pair("[min, max] or a number");
    // The ends are checked one by one and not against each other. Size and alpha need this, as
    // their pairs mean start and end: alpha's own default falls from 1 to 0.
    return {check(a), check(b)};
}

template <typename Check>
void Optional(const JsonField& object, std::string_view key, FloatRange& out, Check check) {
    // Without the key, `out` is left alone and keeps the default from the struct.
    if (auto field = object.Optional(key))
        out = ReadRange(*field, check);
}

Vec2 ReadVec2(const JsonField& field) {
    auto [x, y] = field.Pair("[x, y]");
    return {x.Number(), y.Number()};
}

Rgba ReadColor(const JsonField& field) {
    Rgba color;
    // The type is tested first, so String() is read only from a field that holds a string.
    if (!field.IsString() || !Rgba::FromHex(field.String().c_str(), color))
        field.Expected("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return color;
}

} // namespace

EffectDefinition EffectDefinition::Parse(std::string_view text, std::string_view fileName, std::string name) {
    const nlohmann::json document = JsonField::Parse(text, fileName);
    JsonField root(document, std::string(fileName));
    // A new field has to be named in this list as well as read below.
    root.OnlyMembers({"image",      "burst",  "rate",    "duration", "lifetime", "speed",
                      "angle",      "area",   "gravity", "drag",     "size",     "sizeEase",
                      "sizeJitter", "aspect", "colors",  "endColor", "alpha",    "fadeIn",
                      "rotation",   "spin",   "layer",   "order",    "clock"});
    auto number = [](const JsonField& f) { return f.Number(); };
    auto positive = [](const JsonField& f) { return f.Positive(); };
    auto nonNegative = [](const JsonField& f) { return f.NonNegative(); };
    auto unit = [](const JsonField& f) { return f.Between(0.0f, 1.0f); };
    auto size = [](const JsonField& f) { return f.Between(0.0f, kLargestSize); };

    EffectDefinition def;
    def.name = std::move(name);
    def.image = root.Member("image").Name();
    if (auto f = root.Optional("burst"))
        def.burst = f->Whole(0, 1000, "a whole number of particles 0..1000");
    if (auto f = root.Optional("rate"))
        def.rate = f->Between(0.0f, 2000.0f);
    if (auto f = root.Optional("duration"))
        def.duration = f->NonNegative();
    // Tested after both reads, so defaults count too: a file with nothing but an image has burst 0
    // and rate 0 and fails here.
    if (def.burst == 0 && def.rate == 0.0f)
        root.Fail("burst and rate are both 0: the effect would show nothing");
    Optional(root, "lifetime", def.lifetime, positive);
    Optional(root, "speed", def.speed, nonNegative);
    Optional(root, "angle", def.angle, number);
    if (auto f = root.Optional("area")) {
        // ReadRange is borrowed for its shape: min carries the width and max the height, so [4, 2]
        // is a box 4 wide and 2 high.
        const FloatRange wh = ReadRange(*f, size); // [w, h], or one number for a square
        def.area = {wh.min, wh.max};
    }
    if (auto f = root.Optional("gravity"))
        def.gravity = ReadVec2(*f);
    if (auto f = root.Optional("drag"))
        def.drag = f->Between(0.0f, 20.0f);
    Optional(root, "size", def.size, size);
    if (auto f = root.Optional("sizeEase")) {
        auto ease = EaseFromName(f->Name());
        // Expected has to throw here, since the empty optional would be read right after.
        if (!ease)
            f->Expected("an easing name (linear, outQuad, outBack, ...)");
        def.sizeEase = *ease;
    }
    Optional(root, "sizeJitter", def.sizeJitter, positive);
    if (auto f = root.Optional("aspect"))
        def.aspect = f->Between(0.05f, 20.0f);
    if (auto f = root.Optional("colors")) {
        // The default white goes first, or it would stay among the colours to pick from. Elements
        // asks for at least one entry, so the list doesn't end up empty.
        def.colors.clear();
        for (const JsonField& c : f->Elements(1, "a list of at least one colour"))
            def.colors.push_back(ReadColor(c));
    }
    if (auto f = root.Optional("endColor")) {
        // The flag tells a given white from the default white, which look the same in endColor.
        def.hasEndColor = true;
        def.endColor = ReadColor(*f);
    }
    Optional(root, "alpha", def.alpha, unit);
    if (auto f = root.Optional("fadeIn"))
        def.fadeIn = f->Between(0.0f, 1.0f);
    Optional(root, "rotation", def.rotation, number);
    Optional(root, "spin", def.spin, number);
    if (auto f = root.Optional("layer"))
        def.layer = f->Name();
    if (auto f = root.Optional("order"))
        def.order = f->Whole(-100000, 100000, "a whole number");
    if (auto f = root.Optional("clock")) {
        std::string clock = f->Name();
        if (clock == "game")
            def.clock = EffectClock::Game;
        else if (clock == "real")
            def.clock = EffectClock::Real;
        else
            f->Expected("\"game\" or \"real\"");
    }
    return def;
}

} // namespace reelbay
