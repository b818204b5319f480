/*
 * Measures elements from the bottom up and places them from the top down. ContentSize and
 * OuterPreferredSize call each other to find what a subtree would like to take; LayOutChildren
 * starts from an element whose box is already set, places the children in the flow, then those
 * outside it, and calls itself for each. FitLabel runs between placing a child and going into it,
 * because it may still narrow the box that the grandchildren are laid out in. A child that is not
 * shown keeps whatever box it had.
 */
#include "engine/ui/UiBoxLayout.h"

#include "engine/ui/UiElement.h"
#include "engine/ui/UiLabel.h"

#include <algorithm>

namespace reelbay {

namespace {

bool InFlow(const UiStyle& s) {
    return s.position == UiPosition::Relative;
}
bool Shown(const UiStyle& s) {
    return s.display == UiDisplay::Flex;
}

// The value along (main = true) or across a direction.
float Along(Vec2 v, bool row) {
    return row ? v.x : v.y;
}
float Across(Vec2 v, bool row) {
    return row ? v.y : v.x;
}

} // namespace

Vec2 UiBoxLayout::DefaultTextSize(const UiLabel& label, const UiStyle& style) {
    // About half an em per character and 1.2 em per line; UTF-8 continuation bytes skipped.
    float longest = 0.0f;
    float current = 0.0f;
    float lines = label.Text().empty() ? 0.0f : 1.0f;
    for (unsigned char c : label.Text()) {
        if (c == '\n') {
            longest = std::max(longest, current);
            current = 0.0f;
            lines += 1.0f;
        } else if ((c & 0xC0) != 0x80) {
            current += 1.0f;
        }
    }
    // The last line has no newline after it, so it is compared here. "Hi\nyou" at font size 20 has
    // a longest line of 3 and 2 lines, which gives 30 by 48.
    longest = std::max(longest, current);
    return {longest * 0.5f * style.fontSize, lines * 1.2f * style.fontSize};
}

// The size an element takes from its own text and its children, with its padding but without its
// margin. Children add up along the direction and the largest counts across it: a row of 30x10 and
// 20x40 with a padding of 5 on each side gives 60x50. Text and children share the same space, so
// the larger of the two counts, not their sum.
Vec2 UiBoxLayout::ContentSize(const UiElement& element) const {
    const UiStyle& s = element.style;
    Vec2 content{};
    if (element.Type() == UiElementType::Label)
        if (const auto* label = dynamic_cast<const UiLabel*>(&element))
            content = measurer ? measurer(*label, s) : DefaultTextSize(*label, s);
    bool row = s.flexDirection == UiFlexDirection::Row;
    float main = 0.0f;
    float cross = 0.0f;
    for (const auto& child : element.Children()) {
        if (!Shown(child->style) || !InFlow(child->style))
            continue;
        Vec2 size = OuterPreferredSize(*child);
        main += Along(size, row);
        cross = std::max(cross, Across(size, row));
    }
    Vec2 children = row ? Vec2{main, cross} : Vec2{cross, main};
    return {std::max(content.x, children.x) + s.padding.left + s.padding.right,
            std::max(content.y, children.y) + s.padding.top + s.padding.bottom};
}

Vec2 UiBoxLayout::OuterPreferredSize(const UiElement& element) const {
    // Sizes given in px hold; percentages of a parent whose size is still unknown count as auto.
    const UiStyle& s = element.style;
    bool fixedW = !s.width.isAuto && s.width.percent == 0.0f;
    bool fixedH = !s.height.isAuto && s.height.percent == 0.0f;
    Vec2 size{fixedW ? s.width.px : 0.0f, fixedH ? s.height.px : 0.0f};
    // Measuring walks the whole subtree, so it is skipped when neither size depends on it.
    if (!fixedW || !fixedH) {
        Vec2 content = ContentSize(element);
        size = {fixedW ? size.x : content.x, fixedH ? size.y : content.y};
    }
    return {size.x + s.margin.left + s.margin.right, size.y + s.margin.top + s.margin.bottom};
}

// The root takes `rootBox` as it is; its own size, margin and offsets are not read. `screen`
// matters only to Fixed elements further down.
void UiBoxLayout::Compute(UiElement& root, const UiRect& screen, const UiRect& rootBox,
                          const UiTextMeasurer& measurer) {
    root.box = rootBox;
    if (Shown(root.style))
        UiBoxLayout(measurer, screen).LayOutChildren(root);
}

// Lays out again below an element from the box it already has, so that box must be set first.
// Unlike Compute, it does not check whether the element is shown.
void UiBoxLayout::ComputeChildren(UiElement& element, const UiRect& screen, const UiTextMeasurer& measurer) {
    UiBoxLayout(measurer, screen).LayOutChildren(element);
}

// Here left and right bound the part of the child's box that lies within the room less the child's
// margins. A child that is not a label is cut to it only when its width is auto; a label is cut
// whatever its width, but only when its text does not fit.
void UiBoxLayout::FitLabel(UiElement& child, const UiRect& room) const {
    const UiStyle& s = child.style;
    const float left = std::max(child.box.x, room.x + s.margin.left);
    const float right = std::min(child.box.Right(), room.Right() - s.margin.right);
    auto* label = child.Type() == UiElementType::Label ? dynamic_cast<UiLabel*>(&child) : nullptr;
    if (!label) {
        // A row of an icon and a label sized by them keeps to the room too, and its label gives
        // up the difference.
        if (s.width.isAuto && right - left < child.box.width) {
            child.box.x = left;
            child.box.width = std::max(0.0f, right - left);
        }
        return;
    }
    // Reset before measuring, or a label once shrunk would stay small after its text got shorter
    // or its box wider.
    label->fitScale = 1.0f;
    const float available = right - left - s.padding.left - s.padding.right;
    const float text = (measurer ? measurer(*label, s) : DefaultTextSize(*label, s)).x;
    // An overrun of up to half a pixel is let pass unscaled.
    if (label->Text().empty() || text <= available + 0.5f)
        return;
    // A text 100 wide with 80 available gets 0.8. The scale never goes below kSmallestFit, so a
    // text that needs less than that still runs over its room.
    label->fitScale = std::max(UiLabel::kSmallestFit, std::max(0.0f, available) / text);
    child.box.x = left;
    child.box.width = std::max(0.0f, right - left);
}

void UiBoxLayout::LayOutChildren(UiElement& element) const {
    const UiStyle& s = element.style;
    const UiRect& box = element.box;
    UiRect content{box.x + s.padding.left, box.y + s.padding.top,
                   std::max(0.0f, box.width - s.padding.left - s.padding.right),
                   std::max(0.0f, box.height - s.padding.top - s.padding.bottom)};
    // A label's room: inside the padding and the border, which is drawn over the box's edge.
    const float border = s.borderWidth;
    const UiRect room{content.x + border, content.y, std::max(0.0f, content.width - 2.0f * border),
                      content.height};
    // Children outside the flow are placed against the whole box, so their room leaves out the
    // border but not the padding.
    const UiRect absoluteRoom{box.x + border, box.y, std::max(0.0f, box.width - 2.0f * border), box.height};
    bool row = s.flexDirection == UiFlexDirection::Row;
    float contentMain = row ? content.width : content.height;
    float contentCross = row ? content.height : content.width;

    // Sizes and margins turned to the layout's direction, so that the summing and spacing below
    // are the same for a row and a column.
    struct Item {
        UiElement* element;
        float main, cross, mainBefore, mainAfter, crossBefore, crossAfter;
    };
    std::vector<Item> items;
    float used = 0.0f;
    for (const auto& childPtr : element.Children()) {
        UiElement& child = *childPtr;
        const UiStyle& c = child.style;
        if (!Shown(c) || !InFlow(c))
            continue;
        const UiLength& mainLength = row ? c.width : c.height;
        const UiLength& crossLength = row ? c.height : c.width;
        Item item{&child,
                  0.0f,
                  0.0f,
                  row ? c.margin.left : c.margin.top,
                  row ? c.margin.right : c.margin.bottom,
                  row ? c.margin.top : c.margin.left,
                  row ? c.margin.bottom : c.margin.right};
        Vec2 preferred{};
        // With Stretch an auto size across comes from the container, so only the size along the
        // direction can still need measuring.
        bool needContent = mainLength.isAuto || (crossLength.isAuto && s.alignItems != UiAlign::Stretch);
        if (needContent)
            preferred = ContentSize(child);
        item.main = mainLength.isAuto ? Along(preferred, row) : mainLength.Resolve(contentMain);
        if (!crossLength.isAuto)
            item.cross = crossLength.Resolve(contentCross);
        else if (s.alignItems == UiAlign::Stretch)
            item.cross = contentCross - item.crossBefore - item.crossAfter;
        else
            item.cross = Across(preferred, row);
        // Margins wider than the container would make a stretched size negative. Clamping comes
        // before the sum, so that `used` counts the sizes that are really placed.
        item.main = std::max(0.0f, item.main);
        item.cross = std::max(0.0f, item.cross);
        used += item.mainBefore + item.main + item.mainAfter;
        items.push_back(item);
    }

    float free = contentMain - used;
    // A row too narrow for its children takes what is missing from its labels sized by their
    // text, which then draw it smaller (FitLabel).
    if (row && free < 0.0f)
        for (Item& item : items)
            if (item.element->Type() == UiElementType::Label && item.element->style.width.isAuto &&
                free < 0.0f) {
                // A label gives at most what drawing it at kSmallestFit saves, and labels earlier
                // in the row give first. If kSmallestFit were 0.8 and 30 were missing, labels of
                // 100 and 50 would give 20 and 10. What the labels cannot cover stays in `free` as
                // a negative number.
                const float give = std::min(-free, item.main * (1.0f - UiLabel::kSmallestFit));
                item.main -= give;
                free += give;
            }
    float position = 0.0f;
    float gap = 0.0f;
    // When `free` is still negative, FlexStart runs over the end, Center over both ends equally
    // and FlexEnd over the start.
    switch (s.justifyContent) {
    case UiJustify::FlexStart:
        break;
    case UiJustify::Center:
        position = free * 0.5f;
        break;
    case UiJustify::FlexEnd:
        position = free;
        break;
    case UiJustify::SpaceBetween:
        // One child has no gap to widen and would divide by zero, and a negative gap would make
        // children overlap, so both cases pack from the start. With 60 free, four children get
        // gaps of 20.
        if (items.size() > 1 && free > 0.0f)
            gap = free / static_cast<float>(items.size() - 1);
        break;
    }

    for (const Item& item : items) {
        float mainAt = position + item.mainBefore;
        float crossAt = item.crossBefore;
        // Centres the child together with its margins: 20 high in 100 with a margin of 10 before
        // and none after, it starts at 45. Stretch and FlexStart keep the start set above.
        if (s.alignItems == UiAlign::Center)
            crossAt =
                (contentCross - item.crossBefore - item.cross - item.crossAfter) * 0.5f + item.crossBefore;
        else if (s.alignItems == UiAlign::FlexEnd)
            crossAt = contentCross - item.cross - item.crossAfter;
        // Moves on from the place in the flow, before the offsets below are added, so that an
        // offset child does not push its siblings.
        position = mainAt + item.main + item.mainAfter + gap;

        UiElement& child = *item.element;
        const UiStyle& c = child.style;
        UiRect childBox = row ? UiRect{content.x + mainAt, content.y + crossAt, item.main, item.cross}
                              : UiRect{content.x + crossAt, content.y + mainAt, item.cross, item.main};
        // Relative offsets shift the child alone.
        if (!c.left.isAuto)
            childBox.x += c.left.Resolve(content.width);
        else if (!c.right.isAuto)
            childBox.x -= c.right.Resolve(content.width);
        // Top wins when both are set, as left does above; a bottom offset moves the child up.
        if (!c.top.isAuto)
            childBox.y += c.top.Resolve(content.height);
        else if (!c.bottom.isAuto)
            childBox.y -= c.bottom.Resolve(content.height);
        child.box = childBox;
        FitLabel(child, room);
        LayOutChildren(child);
    }

    // Children outside the flow were left out of `used` and take no space from the others. They
    // are placed in a pass of their own, each without regard to its siblings.
    for (const auto& childPtr : element.Children()) {
        UiElement& child = *childPtr;
        const UiStyle& c = child.style;
        if (!Shown(c) || InFlow(c))
            continue;
        Vec2 preferred{};
        // Content decides a size only when it is auto and an edge is missing; with both edges set,
        // the distance between them does.
        bool autoW = c.width.isAuto && (c.left.isAuto || c.right.isAuto);
        bool autoH = c.height.isAuto && (c.top.isAuto || c.bottom.isAuto);
        if (autoW || autoH)
            preferred = ContentSize(child);
        // Works out one axis: a given size wins, then the distance between both edges, then the
        // content. In an extent of 200 without margins, edges of 20 and 30 give a size of 150 at
        // 20, while a size of 50 with only the far edge at 30 lands at 120. With a size and both
        // edges set, the near edge decides the place.
        auto place = [](const UiLength& size, const UiLength& before, const UiLength& after,
                        float marginBefore, float marginAfter, float start, float extent, float paddingStart,
                        float contentSize, float& outAt, float& outSize) {
            if (!size.isAuto)
                outSize = size.Resolve(extent);
            else if (!before.isAuto && !after.isAuto)
                outSize =
                    extent - before.Resolve(extent) - after.Resolve(extent) - marginBefore - marginAfter;
            else
                outSize = contentSize;
            // Clamped before the place is worked out, because a child held by its far edge is put
            // back from there by its size.
            outSize = std::max(0.0f, outSize);
            if (!before.isAuto)
                outAt = start + before.Resolve(extent) + marginBefore;
            else if (!after.isAuto)
                outAt = start + extent - after.Resolve(extent) - marginAfter - outSize;
            else
                outAt = start + paddingStart + marginBefore;
        };
        // A Fixed child takes its edges and percentages from the screen, so the parent's padding
        // does not shift it. For the others the padding counts only on an axis where neither edge
        // is set.
        const bool fixed = c.position == UiPosition::Fixed;
        const UiRect& against = fixed ? screen : box;
        UiRect childBox;
        place(c.width, c.left, c.right, c.margin.left, c.margin.right, against.x, against.width,
              fixed ? 0.0f : s.padding.left, preferred.x, childBox.x, childBox.width);
        place(c.height, c.top, c.bottom, c.margin.top, c.margin.bottom, against.y, against.height,
              fixed ? 0.0f : s.padding.top, preferred.y, childBox.y, childBox.height);
        child.box = childBox;
        FitLabel(child, absoluteRoom);
        LayOutChildren(child);
    }
}

} // namespace reelbay
