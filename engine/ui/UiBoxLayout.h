#pragma once

#include "engine/math/Vec2.h"
#include "engine/ui/UiRect.h"

#include <functional>

namespace reelbay {

class UiElement;
class UiLabel;
struct UiStyle;

// The size of a label's text in layout pixels. The SDL frontend installs one that asks the
// font; the default guesses from the character count so headless layouts stay stable.
using UiTextMeasurer = std::function<Vec2(const UiLabel& label, const UiStyle& style)>;

// Computes boxes for a tree: the small flex model the game's layouts use.
//
// - The root fills the root size; its own size and position styles are ignored.
// - In-flow children (position relative, display flex) are placed one after another along
//   the parent's flex-direction inside its padding, spaced by justify-content (flex-start,
//   center, flex-end, space-between) and placed across by align-items (flex-start, center,
//   flex-end, stretch; stretch fills the cross size of a child whose size there is auto).
//   Percent sizes are of the parent's content size. An auto size is the content's size:
//   the children laid end to end (percent sizes counting as auto there) or the label's text,
//   plus padding. Margins (px) keep space around a child. left/top (or right/bottom) then
//   shift a relative child without moving its siblings.
// - Absolute children are placed against the parent's box: left/top/right/bottom in px or %
//   of the parent's width (left, right) or height (top, bottom); with both left and right
//   and an auto width the width stretches between them (likewise for height); with neither
//   the child sits at the parent's padding corner. They take no space in the flow.
// - Fixed children are placed as absolute ones, but against the whole screen: a backdrop that
//   dims everything, under a phone's notch too, while the root keeps to the safe area.
// - Children with display none take no space and are not laid out.
// There is no wrapping, no grow or shrink, and nothing is clipped; border width is drawn
// inside the box and does not move content.
class UiBoxLayout {
public:
    // `rootBox` is where the root sits inside the `screen`: all of it, or its safe area.
    static void Compute(UiElement& root, const UiRect& screen, const UiRect& rootBox,
                        const UiTextMeasurer& measurer);
    // Lays out again what is under an element whose own box stays as it is.
    static void ComputeChildren(UiElement& element, const UiRect& screen, const UiTextMeasurer& measurer);
    static Vec2 DefaultTextSize(const UiLabel& label, const UiStyle& style);

private:
    UiBoxLayout(const UiTextMeasurer& measurer_, const UiRect& screen_)
        : measurer(measurer_), screen(screen_) {}
    void LayOutChildren(UiElement& element) const;
    Vec2 ContentSize(const UiElement& element) const;
    // Shrinks a label's text and box to `room` when its text is wider (see UiLabel).
    void FitLabel(UiElement& child, const UiRect& room) const;
    Vec2 OuterPreferredSize(const UiElement& element) const;

    const UiTextMeasurer& measurer;
    UiRect screen;
};

} // namespace reelbay
