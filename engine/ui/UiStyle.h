#pragma once

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/ui/UiLength.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

enum class UiDisplay : std::uint8_t { Flex, None };
enum class UiPosition : std::uint8_t { Relative, Absolute, Fixed };
enum class UiFlexDirection : std::uint8_t { Column, Row };
enum class UiAlign : std::uint8_t { FlexStart, Center, FlexEnd, Stretch };
enum class UiJustify : std::uint8_t { FlexStart, Center, FlexEnd, SpaceBetween };
enum class UiTiming : std::uint8_t { Ease, Linear, EaseIn, EaseOut, EaseInOut };

// Every property of the style language, in the order of UiStyle's fields. The style-sheet
// name of each is UiPropertyName (CSS spelling: "background-color", "align-items", ...).
enum class UiProperty : std::uint8_t {
    Display,
    Position,
    FlexDirection,
    AlignItems,
    JustifyContent,
    Width,
    Height,
    Left,
    Top,
    Right,
    Bottom,
    MarginTop,
    MarginRight,
    MarginBottom,
    MarginLeft,
    PaddingTop,
    PaddingRight,
    PaddingBottom,
    PaddingLeft,
    BackgroundColor,
    BackgroundImage,
    ImageTint,
    BorderColor,
    BorderWidth,
    BorderRadius,
    Color,
    FontSize,
    Opacity,
    Scale,
    Translate,
    Rotate,
    TransitionProperty,
    TransitionDuration,
    TransitionDelay,
    TransitionTimingFunction,
    Count
};
constexpr std::size_t kUiPropertyCount = static_cast<std::size_t>(UiProperty::Count);
using UiPropertySet = std::bitset<kUiPropertyCount>;

std::string_view UiPropertyName(UiProperty property);
std::optional<UiProperty> UiPropertyFromName(std::string_view name);
// Properties whose change moves boxes (the layout is computed again).
bool UiPropertyAffectsLayout(UiProperty property);
// Properties with a numeric value that a transition can interpolate.
bool UiPropertyIsAnimatable(UiProperty property);
UiPropertySet UiAnimatableProperties();

// Progress 0..1 through a timing curve (the CSS cubic-bezier curves of the same names).
float UiEvaluateTiming(UiTiming timing, float t);

struct UiEdges {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    constexpr bool operator==(const UiEdges&) const = default;
};

struct UiTranslate {
    UiLength x; // px, or % of the element's own width
    UiLength y; // px, or % of the element's own height
    constexpr bool operator==(const UiTranslate&) const = default;
};

// How one property animates when its value changes.
struct UiTransitionTiming {
    float duration = 0.0f; // seconds
    float delay = 0.0f;    // seconds
    UiTiming timing = UiTiming::Ease;
};

// The full set of style values of one element. Defaults are those of an element no rule
// touches: shown, in the flow, children in a column, stretched across.
struct UiStyle {
    UiDisplay display = UiDisplay::Flex;
    UiPosition position = UiPosition::Relative;
    UiFlexDirection flexDirection = UiFlexDirection::Column;
    UiAlign alignItems = UiAlign::Stretch;
    UiJustify justifyContent = UiJustify::FlexStart;
    UiLength width = UiLength::Auto();
    UiLength height = UiLength::Auto();
    UiLength left = UiLength::Auto();
    UiLength top = UiLength::Auto();
    UiLength right = UiLength::Auto();
    UiLength bottom = UiLength::Auto();
    UiEdges margin;  // px
    UiEdges padding; // px
    Rgba backgroundColor = Rgba::Clear();
    std::string backgroundImage;    // art name; empty for none
    Rgba imageTint = Rgba::White(); // multiplies the background image (a dark tint: a silhouette)
    Rgba borderColor = Rgba::Clear();
    float borderWidth = 0.0f;
    float borderRadius = 0.0f;
    Rgba color = Rgba::Black(); // text colour
    float fontSize = 32.0f;
    float opacity = 1.0f;
    Vec2 scale{1.0f, 1.0f}; // about the centre of the box
    UiTranslate translate;
    float rotate = 0.0f; // degrees, clockwise on screen, about the centre of the box

    // As in CSS: entry i of transitionProperty uses entry i (cycled) of the three lists
    // below. The default is "all" with a duration of 0, so nothing animates until a sheet
    // gives a duration.
    std::vector<UiPropertySet> transitionProperty{UiAnimatableProperties()};
    std::vector<float> transitionDuration{0.0f};
    std::vector<float> transitionDelay{0.0f};
    std::vector<UiTiming> transitionTimingFunction{UiTiming::Ease};

    void CopyProperty(const UiStyle& from, UiProperty property);
    bool SameValue(const UiStyle& other, UiProperty property) const;
    // The numeric channels of an animatable property (up to 4). False when the value cannot
    // be interpolated: not animatable, or a length that is auto.
    bool GetChannels(UiProperty property, float (&out)[4]) const;
    void SetChannels(UiProperty property, const float (&in)[4]);
    // The transition that applies to `property` under this style; the last matching entry of
    // transitionProperty wins, as in CSS.
    std::optional<UiTransitionTiming> TransitionFor(UiProperty property) const;
};

} // namespace reelbay
