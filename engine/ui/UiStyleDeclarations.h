#pragma once

#include "engine/ui/UiStyle.h"

#include <nlohmann/json_fwd.hpp>

namespace reelbay {

// A block of declared style values: those a rule or an element's inline style sets, and
// nothing else. Applying it over a UiStyle overwrites exactly the declared properties.
struct UiStyleDeclarations {
    UiStyle values;
    UiPropertySet declared;

    void ApplyTo(UiStyle& style) const;
    bool Declares(UiProperty property) const { return declared.test(static_cast<std::size_t>(property)); }
    void Clear(UiProperty property) { declared.reset(static_cast<std::size_t>(property)); }

    // Parses a JSON object of "property": value pairs, in the style language:
    //   lengths      width height left top right bottom: 12 or "12px" (pixels), "50%", "auto"
    //   edges        margin padding: 8, [vertical, horizontal] or [top, right, bottom, left]
    //                (px), or one side with margin-top, padding-left, ...
    //   keywords     display: flex|none; position: relative|absolute|fixed;
    //                flex-direction: column|row; align-items: flex-start|center|flex-end|stretch;
    //                justify-content: flex-start|center|flex-end|space-between
    //   colours      background-color border-color color image-tint: "#RRGGBB", "#RRGGBBAA", "transparent"
    //   numbers      border-width border-radius font-size (px, >= 0), opacity (0..1),
    //                rotate (degrees), scale: 1.2 or [x, y]
    //   translate    [x, y] with each a length (px or % of the element's own size); or x alone
    //   image        background-image: an art name ("" for none)
    //   transitions  transition-property: "all", "none", a property name or a list of them
    //                ("margin" and "padding" stand for their four sides);
    //                transition-duration, transition-delay: seconds, one or a list;
    //                transition-timing-function: linear|ease|ease-in|ease-out|ease-in-out, or a list
    // A side ("margin-top") wins over its shorthand ("margin") in the same block.
    // Throws UiLoadError with the property and the problem only ("colour: unknown property");
    // the loaders add the file and the place.
    static UiStyleDeclarations Parse(const nlohmann::json& block);
};

} // namespace reelbay
