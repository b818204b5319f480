#include "engine/ui/UiStyleDeclarations.h"

#include "engine/ui/UiJson.h"
#include "engine/ui/UiLoadError.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

namespace reelbay {

namespace {

using nlohmann::json;

[[noreturn]] void Bad(const json& value, std::string_view property, std::string_view expected) {
    throw UiLoadError("bad value " + UiJson::Show(value) + " for \"" + std::string(property) +
                      "\" (expected " + std::string(expected) + ")");
}

bool ParseNumber(std::string_view text, float& out) {
    if (text.empty())
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

float Number(const json& value, std::string_view property, bool nonNegative) {
    if (!value.is_number())
        Bad(value, property, nonNegative ? "a number >= 0" : "a number");
    float v = value.get<float>();
    if (nonNegative && v < 0.0f)
        Bad(value, property, "a number >= 0");
    return v;
}

UiLength Length(const json& value, std::string_view property, bool allowAuto) {
    constexpr std::string_view kExpected = "a number of px, \"12px\", \"50%\"";
    std::string expected = std::string(kExpected) + (allowAuto ? " or \"auto\"" : "");
    if (value.is_number())
        return UiLength::Px(value.get<float>());
    if (!value.is_string())
        Bad(value, property, expected);
    std::string_view text = value.get_ref<const std::string&>();
    float v = 0.0f;
    if (allowAuto && text == "auto")
        return UiLength::Auto();
    if (text.ends_with("px") && ParseNumber(text.substr(0, text.size() - 2), v))
        return UiLength::Px(v);
    if (text.ends_with("%") && ParseNumber(text.substr(0, text.size() - 1), v))
        return UiLength::Percent(v);
    Bad(value, property, expected);
}

Rgba Colour(const json& value, std::string_view property) {
    Rgba c;
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "transparent")
            return Rgba::Clear();
        if (Rgba::FromHex(text.c_str(), c))
            return c;
    }
    throw UiLoadError("bad colour " + UiJson::Show(value) + " for \"" + std::string(property) +
                      "\" (expected \"#RRGGBB\", \"#RRGGBBAA\" or \"transparent\")");
}

template <typename E, std::size_t N>
E Keyword(const json& value, std::string_view property, const std::pair<std::string_view, E> (&table)[N]) {
    if (value.is_string()) {
        for (const auto& [name, e] : table)
            if (name == value.get_ref<const std::string&>())
                return e;
    }
    std::string expected;
    for (const auto& entry : table)
        expected += (expected.empty() ? "" : ", ") + std::string(entry.first);
    Bad(value, property, "one of " + expected);
}

constexpr std::pair<std::string_view, UiDisplay> kDisplay[] = {{"flex", UiDisplay::Flex},
                                                               {"none", UiDisplay::None}};
constexpr std::pair<std::string_view, UiPosition> kPosition[] = {{"relative", UiPosition::Relative},
                                                                 {"absolute", UiPosition::Absolute}};
constexpr std::pair<std::string_view, UiFlexDirection> kDirection[] = {{"column", UiFlexDirection::Column},
                                                                       {"row", UiFlexDirection::Row}};
constexpr std::pair<std::string_view, UiAlign> kAlign[] = {{"flex-start", UiAlign::FlexStart},
                                                           {"center", UiAlign::Center},
                                                           {"flex-end", UiAlign::FlexEnd},
                                                           {"stretch", UiAlign::Stretch}};
constexpr std::pair<std::string_view, UiJustify> kJustify[] = {{"flex-start", UiJustify::FlexStart},
                                                               {"center", UiJustify::Center},
                                                               {"flex-end", UiJustify::FlexEnd},
                                                               {"space-between", UiJustify::SpaceBetween}};
constexpr std::pair<std::string_view, UiTiming> kTiming[] = {{"ease", UiTiming::Ease},
                                                             {"linear", UiTiming::Linear},
                                                             {"ease-in", UiTiming::EaseIn},
                                                             {"ease-out", UiTiming::EaseOut},
                                                             {"ease-in-out", UiTiming::EaseInOut}};

// One value or a non-empty list of them.
template <typename T, typename F>
std::vector<T> List(const json& value, std::string_view property, F&& one) {
    std::vector<T> out;
    if (!value.is_array()) {
        out.push_back(one(value));
        return out;
    }
    if (value.empty())
        Bad(value, property, "a value or a non-empty list");
    for (const json& item : value)
        out.push_back(one(item));
    return out;
}

UiPropertySet TransitionEntry(const json& value) {
    constexpr std::string_view kProperty = "transition-property";
    if (!value.is_string())
        Bad(value, kProperty, "property names");
    const std::string& name = value.get_ref<const std::string&>();
    UiPropertySet set;
    auto add = [&](UiProperty p) { set.set(static_cast<std::size_t>(p)); };
    if (name == "all")
        return UiAnimatableProperties();
    if (name == "margin" || name == "padding") {
        UiProperty first = name == "margin" ? UiProperty::MarginTop : UiProperty::PaddingTop;
        for (int i = 0; i < 4; ++i)
            add(static_cast<UiProperty>(static_cast<int>(first) + i));
        return set;
    }
    auto property = UiPropertyFromName(name);
    if (!property)
        throw UiLoadError("unknown property \"" + name + "\" in \"transition-property\"");
    if (!UiPropertyIsAnimatable(*property))
        throw UiLoadError("\"" + name + "\" cannot be animated (in \"transition-property\")");
    add(*property);
    return set;
}

UiEdges Edges(const json& value, std::string_view property) {
    constexpr std::string_view kExpected = "px, [vertical, horizontal] or [top, right, bottom, left]";
    auto side = [&](const json& v) { return Number(v, property, false); };
    if (value.is_number()) {
        float v = side(value);
        return {v, v, v, v};
    }
    if (value.is_array() && value.size() == 2)
        return {side(value[0]), side(value[1]), side(value[0]), side(value[1])};
    if (value.is_array() && value.size() == 4)
        return {side(value[0]), side(value[1]), side(value[2]), side(value[3])};
    Bad(value, property, kExpected);
}

void ParseOne(UiStyleDeclarations& out, UiProperty p, const json& value) {
    UiStyle& s = out.values;
    std::string_view name = UiPropertyName(p);
    switch (p) {
    case UiProperty::Display:
        s.display = Keyword(value, name, kDisplay);
        break;
    case UiProperty::Position:
        s.position = Keyword(value, name, kPosition);
        break;
    case UiProperty::FlexDirection:
        s.flexDirection = Keyword(value, name, kDirection);
        break;
    case UiProperty::AlignItems:
        s.alignItems = Keyword(value, name, kAlign);
        break;
    case UiProperty::JustifyContent:
        s.justifyContent = Keyword(value, name, kJustify);
        break;
    case UiProperty::Width:
    case UiProperty::Height: {
        UiLength length = Length(value, name, true);
        if (length.px < 0.0f || length.percent < 0.0f)
            Bad(value, name, "a size >= 0");
        (p == UiProperty::Width ? s.width : s.height) = length;
        break;
    }
    case UiProperty::Left:
        s.left = Length(value, name, true);
        break;
    case UiProperty::Top:
        s.top = Length(value, name, true);
        break;
    case UiProperty::Right:
        s.right = Length(value, name, true);
        break;
    case UiProperty::Bottom:
        s.bottom = Length(value, name, true);
        break;
    case UiProperty::MarginTop:
        s.margin.top = Number(value, name, false);
        break;
    case UiProperty::MarginRight:
        s.margin.right = Number(value, name, false);
        break;
    case UiProperty::MarginBottom:
        s.margin.bottom = Number(value, name, false);
        break;
    case UiProperty::MarginLeft:
        s.margin.left = Number(value, name, false);
        break;
    case UiProperty::PaddingTop:
        s.padding.top = Number(value, name, true);
        break;
    case UiProperty::PaddingRight:
        s.padding.right = Number(value, name, true);
        break;
    case UiProperty::PaddingBottom:
        s.padding.bottom = Number(value, name, true);
        break;
    case UiProperty::PaddingLeft:
        s.padding.left = Number(value, name, true);
        break;
    case UiProperty::BackgroundColor:
        s.backgroundColor = Colour(value, name);
        break;
    case UiProperty::BackgroundImage:
        if (!value.is_string())
            Bad(value, name, "an art name");
        s.backgroundImage = value.get<std::string>();
        break;
    case UiProperty::BorderColor:
        s.borderColor = Colour(value, name);
        break;
    case UiProperty::BorderWidth:
        s.borderWidth = Number(value, name, true);
        break;
    case UiProperty::BorderRadius:
        s.borderRadius = Number(value, name, true);
        break;
    case UiProperty::Color:
        s.color = Colour(value, name);
        break;
    case UiProperty::FontSize:
        s.fontSize = Number(value, name, true);
        break;
    case UiProperty::Opacity:
        s.opacity = Number(value, name, true);
        if (s.opacity > 1.0f)
            Bad(value, name, "a number from 0 to 1");
        break;
    case UiProperty::Scale:
        if (value.is_number())
            s.scale = {value.get<float>(), value.get<float>()};
        else if (value.is_array() && value.size() == 2)
            s.scale = {Number(value[0], name, false), Number(value[1], name, false)};
        else
            Bad(value, name, "a number or [x, y]");
        break;
    case UiProperty::Translate:
        if (value.is_array() && value.size() == 2)
            s.translate = {Length(value[0], name, false), Length(value[1], name, false)};
        else if (!value.is_array())
            s.translate = {Length(value, name, false), UiLength{}};
        else
            Bad(value, name, "[x, y]");
        break;
    case UiProperty::Rotate:
        s.rotate = Number(value, name, false);
        break;
    case UiProperty::TransitionProperty:
        if (value == "none")
            s.transitionProperty.clear();
        else
            s.transitionProperty = List<UiPropertySet>(value, name, TransitionEntry);
        break;
    case UiProperty::TransitionDuration:
    case UiProperty::TransitionDelay: {
        auto seconds = List<float>(value, name, [&](const json& v) { return Number(v, name, true); });
        (p == UiProperty::TransitionDuration ? s.transitionDuration : s.transitionDelay) = std::move(seconds);
        break;
    }
    case UiProperty::TransitionTimingFunction:
        s.transitionTimingFunction =
            List<UiTiming>(value, name, [&](const json& v) { return Keyword(v, name, kTiming); });
        break;
    case UiProperty::Count:
        break;
    }
    out.declared.set(static_cast<std::size_t>(p));
}

} // namespace

void UiStyleDeclarations::ApplyTo(UiStyle& style) const {
    if (declared.none())
        return;
    for (std::size_t i = 0; i < kUiPropertyCount; ++i)
        if (declared.test(i))
            style.CopyProperty(values, static_cast<UiProperty>(i));
}

UiStyleDeclarations UiStyleDeclarations::Parse(const json& block) {
    if (!block.is_object())
        throw UiLoadError("a style must be an object of \"property\": value pairs, got " +
                          UiJson::Show(block));
    UiStyleDeclarations out;
    for (const auto& [key, value] : block.items()) {
        if (key == "margin" || key == "padding") {
            UiEdges edges = Edges(value, key);
            UiProperty first = key == "margin" ? UiProperty::MarginTop : UiProperty::PaddingTop;
            if (key == "padding" && (edges.top < 0 || edges.right < 0 || edges.bottom < 0 || edges.left < 0))
                Bad(value, key, "sizes >= 0");
            const float sides[4] = {edges.top, edges.right, edges.bottom, edges.left};
            for (int i = 0; i < 4; ++i)
                ParseOne(out, static_cast<UiProperty>(static_cast<int>(first) + i), json(sides[i]));
            continue;
        }
        auto property = UiPropertyFromName(key);
        if (!property)
            throw UiLoadError("unknown property \"" + key + "\"");
        ParseOne(out, *property, value);
    }
    return out;
}

} // namespace reelbay
