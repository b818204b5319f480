/*
 * Ties each UiProperty to its style-sheet name and to its field in UiStyle, so that other code can
 * copy, compare and interpolate a property chosen at run time. WithField is the one switch from
 * property to field; the UiStyle methods hand it generic lambdas that are compiled for every field
 * type and sort out at compile time which types they handle. Interpolation goes through four plain
 * floats: GetChannels unpacks a value, SetChannels packs one back. TransitionFor and
 * UiEvaluateTiming supply the timing of a change and the shape of its progress.
 */
#include "engine/ui/UiStyle.h"

#include <array>
#include <type_traits>

namespace reelbay {

namespace {

// Indexed by the enum's numeric value, so the order must match UiProperty exactly. A forgotten
// entry still compiles: the later names shift by one and the last becomes empty.
constexpr std::array<std::string_view, kUiPropertyCount> kNames = {
    "display",
    "position",
    "flex-direction",
    "align-items",
    "justify-content",
    "width",
    "height",
    "left",
    "top",
    "right",
    "bottom",
    "margin-top",
    "margin-right",
    "margin-bottom",
    "margin-left",
    "padding-top",
    "padding-right",
    "padding-bottom",
    "padding-left",
    "background-color",
    "background-image",
    "image-tint",
    "border-color",
    "border-width",
    "border-radius",
    "color",
    "font-size",
    "opacity",
    "scale",
    "translate",
    "rotate",
    "transition-property",
    "transition-duration",
    "transition-delay",
    "transition-timing-function",
};

// Calls f with the field that holds `property`; S is UiStyle or const UiStyle.
template <typename S, typename F>
void WithField(S& s, UiProperty property, F&& f) {
    // Count has no field, so f is not called and a result the caller set beforehand stands.
    switch (property) {
    case UiProperty::Display:
        return f(s.display);
    case UiProperty::Position:
        return f(s.position);
    case UiProperty::FlexDirection:
        return f(s.flexDirection);
    case UiProperty::AlignItems:
        return f(s.alignItems);
    case UiProperty::JustifyContent:
        return f(s.justifyContent);
    case UiProperty::Width:
        return f(s.width);
    case UiProperty::Height:
        return f(s.height);
    case UiProperty::Left:
        return f(s.left);
    case UiProperty::Top:
        return f(s.top);
    case UiProperty::Right:
        return f(s.right);
    case UiProperty::Bottom:
        return f(s.bottom);
    case UiProperty::MarginTop:
        return f(s.margin.top);
    case UiProperty::MarginRight:
        return f(s.margin.right);
    case UiProperty::MarginBottom:
        return f(s.margin.bottom);
    case UiProperty::MarginLeft:
        return f(s.margin.left);
    case UiProperty::PaddingTop:
        return f(s.padding.top);
    case UiProperty::PaddingRight:
        return f(s.padding.right);
    case UiProperty::PaddingBottom:
        return f(s.padding.bottom);
    case UiProperty::PaddingLeft:
        return f(s.padding.left);
    case UiProperty::BackgroundColor:
        return f(s.backgroundColor);
    case UiProperty::BackgroundImage:
        return f(s.backgroundImage);
    case UiProperty::ImageTint:
        return f(s.imageTint);
    case UiProperty::BorderColor:
        return f(s.borderColor);
    case UiProperty::BorderWidth:
        return f(s.borderWidth);
    case UiProperty::BorderRadius:
        return f(s.borderRadius);
    case UiProperty::Color:
        return f(s.color);
    case UiProperty::FontSize:
        return f(s.fontSize);
    case UiProperty::Opacity:
        return f(s.opacity);
    case UiProperty::Scale:
        return f(s.scale);
    case UiProperty::Translate:
        return f(s.translate);
    case UiProperty::Rotate:
        return f(s.rotate);
    case UiProperty::TransitionProperty:
        return f(s.transitionProperty);
    case UiProperty::TransitionDuration:
        return f(s.transitionDuration);
    case UiProperty::TransitionDelay:
        return f(s.transitionDelay);
    case UiProperty::TransitionTimingFunction:
        return f(s.transitionTimingFunction);
    case UiProperty::Count:
        return;
    }
}

template <typename T>
using Plain = std::remove_cvref_t<T>;

// Channel views of the animatable value types; every other type has none.
template <typename T>
constexpr int ChannelsOf() {
    // A length takes two channels, px and percent, so a translate takes four. Zero keeps Read and
    // Write from being instantiated for a type that has no overload.
    if constexpr (std::is_same_v<T, float>)
        return 1;
    else if constexpr (std::is_same_v<T, UiLength> || std::is_same_v<T, Vec2>)
        return 2;
    else if constexpr (std::is_same_v<T, Rgba> || std::is_same_v<T, UiTranslate>)
        return 4;
    else
        return 0;
}

// Each Read fills just the channels its type has and leaves the rest of the array untouched; the
// result says whether the value can be interpolated.
bool Read(float v, float (&out)[4]) {
    out[0] = v;
    return true;
}
bool Read(const UiLength& v, float (&out)[4], int at = 0) {
    out[at] = v.px;
    out[at + 1] = v.percent;
    // An auto length still writes its px and percent, but they mean nothing as a size, hence the
    // false.
    return !v.isAuto;
}
bool Read(const Vec2& v, float (&out)[4]) {
    out[0] = v.x;
    out[1] = v.y;
    return true;
}
bool Read(const Rgba& v, float (&out)[4]) {
    out[0] = v.r;
    out[1] = v.g;
    out[2] = v.b;
    out[3] = v.a;
    return true;
}
bool Read(const UiTranslate& v, float (&out)[4]) {
    // Both lengths are read before the results are combined; a direct && would skip y when x is
    // auto and leave channels 2 and 3 unwritten.
    bool okX = Read(v.x, out, 0);
    bool okY = Read(v.y, out, 2);
    return okX && okY;
}

void Write(float& v, const float (&in)[4]) {
    v = in[0];
}
void Write(UiLength& v, const float (&in)[4], int at = 0) {
    // The result is never auto, so writing channels to an auto length turns it into a definite
    // one.
    v = {in[at], in[at + 1], false};
}
void Write(Vec2& v, const float (&in)[4]) {
    v = {in[0], in[1]};
}
void Write(Rgba& v, const float (&in)[4]) {
    v = {in[0], in[1], in[2], in[3]};
}
void Write(UiTranslate& v, const float (&in)[4]) {
    Write(v.x, in, 0);
    Write(v.y, in, 2);
}

// One coordinate of a cubic curve whose end points are fixed at 0 and 1, which leaves p1 and p2 as
// the inner control values.
float Bezier(float p1, float p2, float t) {
    float u = 1.0f - t;
    return 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t;
}

// y of the curve at x, by bisection on t (x(t) is monotonic for control points in 0..1).
float CubicBezier(float x1, float y1, float x2, float y2, float x) {
    float lo = 0.0f;
    float hi = 1.0f;
    // x itself is the first guess, as it lies inside the bracket; later guesses are midpoints.
    // With the ease-in points, t = 0.5 gives x = 0.375 * 0.42 + 0.375 + 0.125 = 0.6575 and y =
    // 0.5, so a progress of 0.6575 comes out as about 0.5.
    float t = x;
    for (int i = 0; i < 24; ++i) {
        if (Bezier(x1, x2, t) < x)
            lo = t;
        else
            hi = t;
        t = 0.5f * (lo + hi);
    }
    return Bezier(y1, y2, t);
}

} // namespace

std::string_view UiPropertyName(UiProperty property) {
    // Count is one past the last name, so it must not reach the array.
    return property == UiProperty::Count ? std::string_view{} : kNames[static_cast<std::size_t>(property)];
}

// The match is exact, case included; an unknown name gives nullopt.
std::optional<UiProperty> UiPropertyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kUiPropertyCount; ++i)
        if (kNames[i] == name)
            return static_cast<UiProperty>(i);
    return std::nullopt;
}

bool UiPropertyAffectsLayout(UiProperty property) {
    // Relies on the enum order: everything from Display to PaddingLeft counts as layout. A new
    // layout property belongs in that range or needs its own test here, as FontSize has.
    return property <= UiProperty::PaddingLeft || property == UiProperty::FontSize;
}

bool UiPropertyIsAnimatable(UiProperty property) {
    switch (property) {
    case UiProperty::Display:
    case UiProperty::Position:
    case UiProperty::FlexDirection:
    case UiProperty::AlignItems:
    case UiProperty::JustifyContent:
    case UiProperty::BackgroundImage:
    case UiProperty::TransitionProperty:
    case UiProperty::TransitionDuration:
    case UiProperty::TransitionDelay:
    case UiProperty::TransitionTimingFunction:
    case UiProperty::Count:
        return false;
    // A property not listed above counts as animatable, so a new one whose type has no channels
    // must be added to the list.
    default:
        return true;
    }
}

UiPropertySet UiAnimatableProperties() {
    UiPropertySet s;
    for (std::size_t i = 0; i < kUiPropertyCount; ++i)
        s.set(i, UiPropertyIsAnimatable(static_cast<UiProperty>(i)));
    return s;
}

float UiEvaluateTiming(UiTiming timing, float t) {
    // The ends are returned exactly rather than as bisection results, and progress outside 0..1 is
    // clamped.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (timing) {
    case UiTiming::Linear:
        return t;
    case UiTiming::Ease:
        return CubicBezier(0.25f, 0.1f, 0.25f, 1.0f, t);
    case UiTiming::EaseIn:
        return CubicBezier(0.42f, 0.0f, 1.0f, 1.0f, t);
    case UiTiming::EaseOut:
        return CubicBezier(0.0f, 0.0f, 0.58f, 1.0f, t);
    case UiTiming::EaseInOut:
        return CubicBezier(0.42f, 0.0f, 0.58f, 1.0f, t);
    }
    return t;
}

void UiStyle::CopyProperty(const UiStyle& from, UiProperty property) {
    WithField(*this, property, [&](auto& mine) {
        WithField(from, property, [&](const auto& theirs) {
            // The inner lambda is compiled for every pair of field types, and most pairs cannot be
            // assigned. At run time both calls get the same property, so the types match and the
            // copy happens.
            if constexpr (std::is_same_v<Plain<decltype(mine)>, Plain<decltype(theirs)>>)
                mine = theirs;
        });
    });
}

bool UiStyle::SameValue(const UiStyle& other, UiProperty property) const {
    bool same = false;
    WithField(*this, property, [&](const auto& mine) {
        WithField(other, property, [&](const auto& theirs) {
            // Floats are compared exactly, so the smallest difference counts as a new value.
            if constexpr (std::is_same_v<Plain<decltype(mine)>, Plain<decltype(theirs)>>)
                same = mine == theirs;
        });
    });
    return same;
}

bool UiStyle::GetChannels(UiProperty property, float (&out)[4]) const {
    // Stays false for types without channels, and out is then left unwritten.
    bool ok = false;
    WithField(*this, property, [&](const auto& field) {
        if constexpr (ChannelsOf<Plain<decltype(field)>>() > 0)
            ok = Read(field, out);
    });
    return ok;
}

void UiStyle::SetChannels(UiProperty property, const float (&in)[4]) {
    WithField(*this, property, [&](auto& field) {
        if constexpr (ChannelsOf<Plain<decltype(field)>>() > 0)
            Write(field, in);
    });
}

std::optional<UiTransitionTiming> UiStyle::TransitionFor(UiProperty property) const {
    // Walks backwards so that the first hit is the last matching entry. Testing i before the
    // decrement keeps the unsigned index from wrapping, also when the list is empty.
    for (std::size_t i = transitionProperty.size(); i-- > 0;) {
        if (!transitionProperty[i].test(static_cast<std::size_t>(property)))
            continue;
        UiTransitionTiming t;
        // The lists repeat when shorter than transitionProperty: with durations {0.2, 0.5}, entry
        // 2 uses 2 % 2 = 0, so 0.2. An empty list keeps the default and avoids a modulo by zero.
        if (!transitionDuration.empty())
            t.duration = transitionDuration[i % transitionDuration.size()];
        if (!transitionDelay.empty())
            t.delay = transitionDelay[i % transitionDelay.size()];
        if (!transitionTimingFunction.empty())
            t.timing = transitionTimingFunction[i % transitionTimingFunction.size()];
        return t;
    }
    return std::nullopt;
}

} // namespace reelbay
