/*
 * Turns a JSON style block into typed values plus a set of bits saying which properties were
 * declared, and copies just those properties onto a style. Parse hands the block to ReadBlock,
 * which expands the margin and padding shorthands itself and sends other keys through ParseOne to
 * the small readers for lengths, colours, keywords and lists. Values and bits are written
 * together, because ApplyTo goes by the bits alone. A bad value abandons the whole block: a
 * JsonReadError raised on the way leaves Parse as a UiLoadError, so no half-read block is
 * returned.
 */
#include "engine/ui/UiStyleDeclarations.h"

#include "engine/base/JsonField.h"
#include "engine/base/ParseFloat.h"
#include "engine/ui/UiLoadError.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace reelbay {

namespace {

using nlohmann::json;

// The flag picks the check: padding, border sizes and font size pass true and refuse negatives,
// while margins and rotation pass false.
float Number(const JsonField& value, bool nonNegative) {
    return nonNegative ? value.NonNegative() : value.Number();
}

// Lengths on the 720 x 1280 design screen, in px or percent of the parent. Far larger is a
// typo, and would overflow the pixel sizes drawn from it.
constexpr float kLargestPx = 100000.0f;
constexpr float kLargestPercent = 10000.0f;

// Reads a bare number as px, or a string with its unit. Callers that pass allowAuto false, such as
// translate, refuse "auto" and get an error text that doesn't offer it.
UiLength Length(const JsonField& value, bool allowAuto) {
    const std::string expected =
        std::string("a number of px, \"12px\", \"50%\"") + (allowAuto ? " or \"auto\"" : "");
    if (value.IsNumber())
        return UiLength::Px(value.Between(-kLargestPx, kLargestPx));
    if (!value.IsString())
        value.Expected(expected);
    const std::string text = value.String();
    float v = 0.0f;
    // When "auto" isn't allowed it falls through: it ends in neither "px" nor "%", so it reaches
    // the error at the bottom.
    if (allowAuto && text == "auto")
        return UiLength::Auto();
    const bool px = text.ends_with("px");
    const bool percent = text.ends_with("%");
    // Cuts the unit off before parsing: "12px" loses two characters and leaves "12", "50%" loses
    // one and leaves "50". A string without a unit, such as "12", is refused although the number
    // 12 is accepted.
    if ((px || percent) && ParseFloat(std::string_view(text).substr(0, text.size() - (px ? 2 : 1)), v)) {
        // Written as a negated <= so that NaN, which fails every comparison, is refused along with
        // values that are too large.
        if (!(std::fabs(v) <= (px ? kLargestPx : kLargestPercent)))
            value.Expected(px ? "a length from -100000px to 100000px" : "a length from -10000% to 10000%");
        return px ? UiLength::Px(v) : UiLength::Percent(v);
    }
    // Expected has to leave by throwing, here and in the readers below, since no value is returned
    // after it.
    value.Expected(expected);
}

Rgba Colour(const JsonField& value) {
    Rgba c;
    if (value.IsString()) {
        const std::string text = value.String();
        if (text == "transparent")
            return Rgba::Clear();
        // FromHex fills c and reports whether the text was a colour; a failure shares the error
        // below with values that aren't strings.
        if (Rgba::FromHex(text.c_str(), c))
            return c;
    }
    value.Expected("\"#RRGGBB\", \"#RRGGBBAA\" or \"transparent\"");
}

// Looks the string up in one of the tables below and returns the paired enum value. The match is
// exact, so "Flex" is not "flex". N is deduced from the table, so adding a row needs no other
// change here.
template <typename E, std::size_t N>
E Keyword(const JsonField& value, const std::pair<std::string_view, E> (&table)[N]) {
    if (value.IsString()) {
        for (const auto& [name, e] : table)
            if (name == value.Json().get_ref<const std::string&>())
                return e;
    }
    // Builds the list of choices from the same table, so the message can't drift from what is
    // accepted: for kDisplay it reads "one of flex, none".
    std::string expected;
    for (const auto& entry : table)
        expected += (expected.empty() ? "" : ", ") + std::string(entry.first);
    value.Expected("one of " + expected);
}

constexpr std::pair<std::string_view, UiDisplay> kDisplay[] = {{"flex", UiDisplay::Flex},
                                                               {"none", UiDisplay::None}};
constexpr std::pair<std::string_view, UiPosition> kPosition[] = {
    {"relative", UiPosition::Relative}, {"absolute", UiPosition::Absolute}, {"fixed", UiPosition::Fixed}};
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
std::vector<T> List(const JsonField& value, F&& one) {
    std::vector<T> out;
    if (!value.IsArray()) {
        out.push_back(one(value));
        return out;
    }
    // The 1 is the smallest length accepted, so an empty array is an error and a parsed list holds
    // at least one item.
    for (const JsonField& item : value.Elements(1, "a value or a non-empty list"))
        out.push_back(one(item));
    return out;
}

// Turns one name into a set rather than a single property, because "all", "margin" and "padding"
// each cover several.
UiPropertySet TransitionEntry(const JsonField& value) {
    if (!value.IsString())
        value.Expected("property names");
    const std::string name = value.String();
    UiPropertySet set;
    auto add = [&](UiProperty p) { set.set(static_cast<std::size_t>(p)); };
    if (name == "all")
        return UiAnimatableProperties();
    if (name == "margin" || name == "padding") {
        UiProperty first = name == "margin" ? UiProperty::MarginTop : UiProperty::PaddingTop;
        // Counts up from the top side, so the four sides of margin, and those of padding, must
        // stay next to each other in UiProperty.
        for (int i = 0; i < 4; ++i)
            add(static_cast<UiProperty>(static_cast<int>(first) + i));
        return set;
    }
    auto property = UiPropertyFromName(name);
    if (!property)
        value.Fail("unknown property \"" + name + "\"");
    if (!UiPropertyIsAnimatable(*property))
        value.Fail("\"" + name + "\" cannot be animated");
    add(*property);
    return set;
}

UiEdges Edges(const JsonField& value, bool nonNegative) {
    auto side = [nonNegative](const JsonField& v) { return Number(v, nonNegative); };
    if (value.IsNumber()) {
        float v = side(value);
        return {v, v, v, v};
    }
    const std::size_t count = value.IsArray() ? value.Json().size() : 0;
    // Checked before the elements are indexed below. Anything that is neither a number nor an
    // array counts as 0 and fails here too, as do lists of one or three.
    if (count != 2 && count != 4)
        value.Expected("px, [vertical, horizontal] or [top, right, bottom, left]");
    const std::vector<JsonField> sides = value.Elements();
    // Vertical goes to top and bottom, horizontal to right and left: [8, 12] becomes {8, 12, 8,
    // 12}.
    if (count == 2)
        return {side(sides[0]), side(sides[1]), side(sides[0]), side(sides[1])};
    return {side(sides[0]), side(sides[1]), side(sides[2]), side(sides[3])};
}

// Stores one property's value and marks it declared. The bit is set last, after the reader has
// accepted the value.
void ParseOne(UiStyleDeclarations& out, UiProperty p, const JsonField& value) {
    UiStyle& s = out.values;
    switch (p) {
    case UiProperty::Display:
        s.display = Keyword(value, kDisplay);
        break;
    case UiProperty::Position:
        s.position = Keyword(value, kPosition);
        break;
    case UiProperty::FlexDirection:
        s.flexDirection = Keyword(value, kDirection);
        break;
    case UiProperty::AlignItems:
        s.alignItems = Keyword(value, kAlign);
        break;
    case UiProperty::JustifyContent:
        s.justifyContent = Keyword(value, kJustify);
        break;
    case UiProperty::Width:
    case UiProperty::Height: {
        UiLength length = Length(value, true);
        // Length accepts negatives because offsets such as left may use them, so sizes need this
        // extra check, on both px and percent since either unit may have been given.
        if (length.px < 0.0f || length.percent < 0.0f)
            value.Expected("a size >= 0");
        (p == UiProperty::Width ? s.width : s.height) = length;
        break;
    }
    case UiProperty::Left:
        s.left = Length(value, true);
        break;
    case UiProperty::Top:
        s.top = Length(value, true);
        break;
    case UiProperty::Right:
        s.right = Length(value, true);
        break;
    case UiProperty::Bottom:
        s.bottom = Length(value, true);
        break;
    case UiProperty::MarginTop:
        s.margin.top = Number(value, false);
        break;
    case UiProperty::MarginRight:
        s.margin.right = Number(value, false);
        break;
    case UiProperty::MarginBottom:
        s.margin.bottom = Number(value, false);
        break;
    case UiProperty::MarginLeft:
        s.margin.left = Number(value, false);
        break;
    case UiProperty::PaddingTop:
        s.padding.top = Number(value, true);
        break;
    case UiProperty::PaddingRight:
        s.padding.right = Number(value, true);
        break;
    case UiProperty::PaddingBottom:
        s.padding.bottom = Number(value, true);
        break;
    case UiProperty::PaddingLeft:
        s.padding.left = Number(value, true);
        break;
    case UiProperty::BackgroundColor:
        s.backgroundColor = Colour(value);
        break;
    case UiProperty::BackgroundImage:
        if (!value.IsString())
            value.Expected("an art name");
        s.backgroundImage = value.String();
        break;
    case UiProperty::ImageTint:
        s.imageTint = Colour(value);
        break;
    case UiProperty::BorderColor:
        s.borderColor = Colour(value);
        break;
    case UiProperty::BorderWidth:
        s.borderWidth = Number(value, true);
        break;
    case UiProperty::BorderRadius:
        s.borderRadius = Number(value, true);
        break;
    case UiProperty::Color:
        s.color = Colour(value);
        break;
    case UiProperty::FontSize:
        s.fontSize = Number(value, true);
        break;
    case UiProperty::Opacity:
        s.opacity = value.Between(0.0f, 1.0f);
        break;
    case UiProperty::Scale:
        // One number scales both axes alike: 1.2 becomes {1.2, 1.2}.
        if (value.IsNumber()) {
            const float scale = value.Number();
            s.scale = {scale, scale};
        } else {
            auto [x, y] = value.Pair("a number or [x, y]");
            s.scale = {x.Number(), y.Number()};
        }
        break;
    case UiProperty::Translate:
        if (value.IsArray()) {
            auto [x, y] = value.Pair("[x, y]");
            s.translate = {Length(x, false), Length(y, false)};
        } else {
            // A lone length moves along x only; y keeps the default UiLength.
            s.translate = {Length(value, false), UiLength{}};
        }
        break;
    case UiProperty::Rotate:
        s.rotate = Number(value, false);
        break;
    case UiProperty::TransitionProperty:
        // Only a bare "none" means no transitions; inside a list it would be looked up as a
        // property name. The emptied list still counts as declared, so it replaces transitions set
        // by a weaker block.
        if (value.Json() == "none")
            s.transitionProperty.clear();
        else
            s.transitionProperty = List<UiPropertySet>(value, TransitionEntry);
        break;
    case UiProperty::TransitionDuration:
    case UiProperty::TransitionDelay: {
        // A single value becomes a list of one, so 0.3 is stored as {0.3}. Negative delays are
        // refused just like negative durations.
        auto seconds = List<float>(value, [](const JsonField& v) { return v.NonNegative(); });
        (p == UiProperty::TransitionDuration ? s.transitionDuration : s.transitionDelay) = std::move(seconds);
        break;
    }
    case UiProperty::TransitionTimingFunction:
        s.transitionTimingFunction =
            List<UiTiming>(value, [](const JsonField& v) { return Keyword(v, kTiming); });
        break;
    case UiProperty::Count:
        break;
    }
    out.declared.set(static_cast<std::size_t>(p));
}

// Every property of a style block into `out`.
void ReadBlock(const JsonField& block, UiStyleDeclarations& out) {
    // A later member overwrites an earlier one, so order decides between a shorthand and its
    // sides. nlohmann::json keeps object keys sorted by default, which puts "margin" ahead of
    // "margin-top" and lets the side win however the file orders them.
    for (const auto& [key, value] : block.Members()) {
        if (key == "margin" || key == "padding") {
            const bool margin = key == "margin";
            const UiEdges edges = Edges(value, !margin);
            (margin ? out.values.margin : out.values.padding) = edges;
            const UiProperty first = margin ? UiProperty::MarginTop : UiProperty::PaddingTop;
            // Marks all four sides, as the shorthand has no bit of its own; like TransitionEntry,
            // this needs the sides to be consecutive in UiProperty.
            for (int i = 0; i < 4; ++i)
                out.declared.set(static_cast<std::size_t>(first) + static_cast<std::size_t>(i));
            continue;
        }
        auto property = UiPropertyFromName(key);
        if (!property)
            value.Fail("unknown property");
        ParseOne(out, *property, value);
    }
}

} // namespace

// Properties without a bit keep what the style already had, so blocks applied one after another
// layer up, the last one winning for each property it declares.
void UiStyleDeclarations::ApplyTo(UiStyle& style) const {
    if (declared.none())
        return;
    for (std::size_t i = 0; i < kUiPropertyCount; ++i)
        if (declared.test(i))
            style.CopyProperty(values, static_cast<UiProperty>(i));
}

UiStyleDeclarations UiStyleDeclarations::Parse(const json& block) {
    // Refused here, before any member is read, so the message can show the value that was given
    // instead of an object.
    if (!block.is_object())
        throw UiLoadError("a style must be an object of \"property\": value pairs, got " +
                          JsonField::Show(block));
    UiStyleDeclarations out;
    try {
        // The block's own place is the loader's to say; each field names its property.
        ReadBlock(JsonField(block, ""), out);
    } catch (const JsonReadError& e) {
        // Callers then have a single error type to catch for a bad block.
        throw UiLoadError(e.what());
    }
    return out;
}

} // namespace reelbay
