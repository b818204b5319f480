/*
 * Builds a tree of elements from JSON and keeps its computed styles, boxes and drawn rectangles
 * current. Loading checks the text strictly, builds the element tree, then attaches the style
 * sheets in listed order. Changes only set flags or queue elements; Update later works them off in
 * a fixed order: transitions, cascade, boxes, then visual rectangles and opacity, each stage
 * reading what the one before it wrote. Reads go through Refresh, which takes no time, while
 * Advance also moves transitions on. Pointer handling picks against the refreshed rectangles and
 * clicks when press and release hit the same element.
 */
#include "engine/ui/UiLayout.h"

#include "engine/base/JsonField.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiLoadError.h"

#include <algorithm>
#include <utility>

namespace reelbay {

namespace {

using nlohmann::json;

// Builds one element and, by recursion, its subtree. Name, type and label texts are read first
// because the constructor needs them; the loop over all keys then applies the rest and rejects
// unknown fields. The result belongs to no layout until the UiLayout constructor attaches the
// root.
std::unique_ptr<UiElement> BuildElement(const JsonField& field, const std::string& sourceName) {
    const json& j = field.Json();
    const std::string& path = field.Path();
    std::string place = "element at " + path;
    // Captures `place` by reference, so errors thrown after the name is known quote the name
    // instead of the JSON path.
    auto fail = [&](const std::string& why) { return UiLoadError(sourceName + ": " + place + ": " + why); };
    if (!j.is_object())
        throw fail("an element must be an object, got " + JsonField::Show(j));

    // A missing key and an empty string both come back as empty, so an absent or empty "type"
    // leaves a plain element.
    auto text = [&](const char* key) -> std::string {
        auto it = j.find(key);
        if (it == j.end())
            return {};
        if (!it->is_string())
            throw fail("\"" + std::string(key) + "\" must be a string, got " + JsonField::Show(*it));
        return it->get<std::string>();
    };
    std::string name = text("name");
    if (!name.empty())
        place = "element \"" + name + "\"";
    std::string typeName = text("type");
    UiElementType type = UiElementType::Element;
    if (!typeName.empty()) {
        auto parsed = UiElementTypeFromName(typeName);
        if (!parsed)
            throw fail("unknown type \"" + typeName + "\" (expected element, label, image or button)");
        type = *parsed;
    }
    std::unique_ptr<UiElement> element;
    if (type == UiElementType::Label) {
        auto label = std::make_unique<UiLabel>(name, text("text"));
        label->SetTextKey(text("textKey"));
        element = std::move(label);
    } else
        element = std::make_unique<UiElement>(name, type);

    for (const auto& [key, value] : j.items()) {
        if (key == "name" || key == "type") {
            continue;
        } else if (key == "text" || key == "textKey") {
            if (type != UiElementType::Label)
                throw fail("\"" + key + "\" is only for labels");
            // get_ref is valid here because text("textKey") above has already thrown for a label
            // whose value is not a string. An empty key is refused since ApplyTexts takes an empty
            // TextKey to mean that the label has none.
            if (key == "textKey" && value.get_ref<const std::string&>().empty())
                throw fail("\"textKey\" must name a key of the string tables");
        } else if (key == "classes") {
            if (!value.is_array())
                throw fail("\"classes\" must be a list of class names, got " + JsonField::Show(value));
            for (const json& c : value) {
                if (!c.is_string() || c.get_ref<const std::string&>().empty())
                    throw fail("bad class name " + JsonField::Show(c));
                element->AddToClassList(c.get_ref<const std::string&>());
            }
        } else if (key == "style") {
            try {
                element->SetInlineStyle(UiStyleDeclarations::Parse(value));
            } catch (const UiLoadError& e) {
                // Wraps the style error again so that the message also says which element holds
                // the bad style.
                throw fail(e.what());
            }
        } else if (key == "blocksPointer") {
            if (!value.is_boolean())
                throw fail("\"blocksPointer\" must be true or false, got " + JsonField::Show(value));
            element->SetBlocksPointer(value.get<bool>());
        } else if (key == "children") {
            if (!value.is_array())
                throw fail("\"children\" must be a list of elements, got " + JsonField::Show(value));
            for (const JsonField& child : field.Member("children").Elements())
                element->AddChild(BuildElement(child, sourceName));
        } else {
            throw fail("unknown field \"" + key +
                       "\" (expected type, name, classes, text, textKey, style, blocksPointer, children)");
        }
    }
    return element;
}

} // namespace

// A null root is replaced by an empty element, so the other methods can dereference `root` without
// a check. The screen starts out the same size as the root.
UiLayout::UiLayout(std::unique_ptr<UiElement> root_, Vec2 rootSize_)
    : root(root_ ? std::move(root_) : std::make_unique<UiElement>()), rootSize(rootSize_),
      screenSize(rootSize_) {
    root->AttachTo(this);
}

UiLayout::~UiLayout() = default;

// Style sheet names in the file are resolved against the folder the layout file is in. Only
// ReadFile's JsonReadError needs translating here, as Parse already turns its own into
// UiLoadError.
std::unique_ptr<UiLayout> UiLayout::LoadFile(const std::filesystem::path& file) {
    try {
        return Parse(JsonField::ReadFile(file), file.string(), file.parent_path());
    } catch (const JsonReadError& e) {
        throw UiLoadError(e.what());
    }
}

namespace {

std::unique_ptr<UiLayout> ReadLayout(const json& doc, const std::string& sourceName,
                                     const std::filesystem::path& sheetFolder) {
    auto fail = [&](const std::string& why) { return UiLoadError(sourceName + ": " + why); };
    if (!doc.is_object())
        throw fail("a layout must be an object with \"root\" and \"styleSheets\"");
    for (const auto& [key, value] : doc.items())
        if (key != "root" && key != "styleSheets")
            throw fail("unknown field \"" + key + "\" (a layout has \"styleSheets\" and \"root\")");
    auto rootField = doc.find("root");
    if (rootField == doc.end())
        throw fail("missing \"root\" element");
    auto layout =
        std::make_unique<UiLayout>(BuildElement(JsonField(doc, sourceName).Member("root"), sourceName));

    auto sheetsField = doc.find("styleSheets");
    if (sheetsField != doc.end()) {
        if (!sheetsField->is_array())
            throw fail("\"styleSheets\" must be a list of file names");
        for (const json& name : *sheetsField) {
            if (!name.is_string())
                throw fail("bad style sheet name " + JsonField::Show(name));
            std::filesystem::path path = sheetFolder / name.get<std::string>();
            // With an error_code is_regular_file reports failure as false instead of throwing, so
            // an unreachable path ends in the same message as a missing file.
            std::error_code error;
            if (!std::filesystem::is_regular_file(path, error))
                throw fail("style sheet " + JsonField::Show(name) + " not found at " + path.string());
            // The order of the list matters: between rules of equal specificity, the one from the
            // later sheet wins in Restyle.
            layout->AddStyleSheet(UiStyleSheet::LoadFile(path));
        }
    }
    return layout;
}

} // namespace

std::unique_ptr<UiLayout> UiLayout::Parse(std::string_view text, const std::string& sourceName,
                                          const std::filesystem::path& sheetFolder) {
    try {
        return ReadLayout(JsonField::Parse(text, sourceName), sourceName, sheetFolder);
    } catch (const JsonReadError& e) {
        throw UiLoadError(e.what());
    }
}

void UiLayout::AddStyleSheet(UiStyleSheet sheet) {
    sheets.push_back(std::move(sheet));
    // Every element may match the new rules.
    std::vector<UiElement*> stack{root.get()};
    while (!stack.empty()) {
        UiElement* e = stack.back();
        stack.pop_back();
        e->styleDirty = true;
        for (auto& child : e->children)
            stack.push_back(child.get());
    }
    // The elements' own flags say what to restyle, but Update walks the tree only when this one is
    // set too.
    styleDirty = true;
}

// UiDocument calls this on each pointer pass, so an unchanged size must return early or the whole
// tree would be laid out every time.
void UiLayout::SetRootSize(Vec2 size) {
    if (size == rootSize)
        return;
    rootSize = size;
    // The screen follows the root size until SetScreenSize is called once; from then on the two
    // are independent.
    if (!screenSizeSet)
        screenSize = size;
    layoutDirty = true;
}

void UiLayout::SetRootInsets(const UiEdges& insets) {
    if (insets == rootInsets)
        return;
    rootInsets = insets;
    layoutDirty = true;
}

// Marks nothing dirty: boxes are computed from the root size, and the screen size here serves only
// to convert pointer positions.
void UiLayout::SetScreenSize(Vec2 size) {
    screenSize = size;
    screenSizeSet = true;
}

void UiLayout::ApplyTexts(const StringTable& texts) {
    ForEachKeyedLabel(*root, [&texts](UiLabel& label) { label.SetText(texts.Text(label.TextKey())); });
}

void UiLayout::ForEachKeyedLabel(UiElement& element, const std::function<void(UiLabel&)>& visit) {
    if (auto* label = dynamic_cast<UiLabel*>(&element); label && !label->TextKey().empty())
        visit(*label);
    for (auto& child : element.children)
        ForEachKeyedLabel(*child, visit);
}

void UiLayout::SetTextMeasurer(UiTextMeasurer textMeasurer) {
    measurer = std::move(textMeasurer);
    layoutDirty = true;
}

void UiLayout::Refresh() {
    Update(0.0f, false);
}

void UiLayout::Advance(float realDeltaSeconds) {
    Update(std::max(realDeltaSeconds, 0.0f), true);
}

// Brings the computed state up to date; with nothing dirty it does almost no work. Flags are
// cleared before the stage they guard, so a stage may set those of later stages: restyling can
// still request a layout in the same call.
void UiLayout::Update(float dt, bool advancing) {
    if (updating) // a text measurer reading styles lands here
        return;
    updating = true;
    // Step first, restyle after. A transition counts time from the frame after the one that
    // first shows it, whether its change was picked up by a read during the frame or by this
    // call: either way the frame of the change shows the start value.
    if (advancing && animating && dt > 0.0f) {
        // Cleared first because StepTree sets it again for each element that still has
        // transitions, so it ends up false once the last one finishes.
        animating = false;
        StepTree(*root, dt);
    }
    if (styleDirty) {
        styleDirty = false;
        RestyleTree(*root, true);
    }
    if (layoutDirty) {
        layoutDirty = false;
        visualDirty = true;
        // A full layout covers every queued part, so the queue is dropped. The rectangle passed as
        // the screen has the root's full size, while the root box is cut by the insets: a 1080 by
        // 1920 root with 100 at the top and 60 at the bottom gets a box at y 100, 1760 high.
        // Insets larger than the root give a size of zero, not a negative one.
        relayOut.clear();
        UiBoxLayout::Compute(*root, {0.0f, 0.0f, rootSize.x, rootSize.y},
                             {rootInsets.left, rootInsets.top,
                              std::max(0.0f, rootSize.x - rootInsets.left - rootInsets.right),
                              std::max(0.0f, rootSize.y - rootInsets.top - rootInsets.bottom)},
                             measurer);
    }
    // Must come before the visual pass, which derives its rectangles from the boxes.
    RelayOutParts();
    if (visualDirty) {
        visualDirty = false;
        revisualise.clear();
        UpdateVisuals(*root, {1.0f, 1.0f}, {0.0f, 0.0f}, 1.0f);
    }
    // Holds entries only when no full visual pass ran above, since that pass clears the list.
    for (UiElement* part : revisualise)
        UpdateVisualsOf(*part);
    revisualise.clear();
    // Only Advance counts frames. A transition begun by a read in frame 6 is skipped by the
    // Advance that runs as frame 6, because StepTransitions moves only those started before the
    // given frame, and first moves in frame 7.
    if (advancing)
        ++frame;
    updating = false;
}

void UiLayout::StepTree(UiElement& element, float dt) {
    if (!element.transitions.empty()) {
        NoteChange(element, element.StepTransitions(dt, frame));
        animating |= !element.transitions.empty();
    }
    for (auto& child : element.children)
        StepTree(*child, dt);
}

// Visits the whole tree but restyles only flagged elements. Parents come first, so `displayed`
// rests on the parent's fresh style when a child decides whether to animate.
void UiLayout::RestyleTree(UiElement& element, bool ancestorsDisplayed) {
    if (element.styleDirty)
        Restyle(element, ancestorsDisplayed);
    bool displayed = ancestorsDisplayed && element.style.display == UiDisplay::Flex;
    for (auto& child : element.children)
        RestyleTree(*child, displayed);
}

void UiLayout::Restyle(UiElement& element, bool ancestorsDisplayed) {
    struct Match {
        int specificity;
        const UiStyleDeclarations* declarations;
    };
    // Points into the sheets' rules, so it must not outlive this call.
    std::vector<Match> matches;
    for (const UiStyleSheet& sheet : sheets)
        for (const UiStyleSheet::Rule& rule : sheet.Rules())
            if (rule.selector.Matches(element))
                matches.push_back({rule.selector.specificity, &rule.declarations});
    // Stable: among equal specificities the later rule stays later and wins.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const Match& a, const Match& b) { return a.specificity < b.specificity; });
    UiStyle target;
    // Applied from weakest to strongest, each overwriting what it declares: matches of specificity
    // 10, 1, 10 are applied as 1, first 10, second 10. Inline style goes last and therefore beats
    // every rule.
    for (const Match& m : matches)
        m.declarations->ApplyTo(target);
    element.inlineStyle.ApplyTo(target);

    // What is not on screen has nothing to animate: hidden elements jump to their values.
    bool displayed = ancestorsDisplayed && target.display == UiDisplay::Flex;
    unsigned changes = element.ApplyTarget(std::move(target), displayed, frame);
    element.styleDirty = false;
    NoteChange(element, changes);
    animating |= !element.transitions.empty();
}

namespace {

// Whether an element's box stays the same whatever its children do: sized in px both ways.
// (A percent size is of the parent, but an auto-sized ancestor measures such a child by its
// content, so it does not count.)
bool BoxIgnoresContent(const UiStyle& s) {
    return !s.width.isAuto && s.width.percent == 0.0f && !s.height.isAuto && s.height.percent == 0.0f;
}

} // namespace

// Queues the least work that covers a change. A layout change climbs from the parent to the
// nearest ancestor with a px size both ways, or to the root, as neither box depends on its
// content: for a label in an auto row inside a 300 by 200 px panel, only the panel's contents are
// laid out again. Other changes only refresh the visuals of the element and its subtree. Nothing
// is queued when a full pass is already due.
void UiLayout::NoteChange(UiElement& element, unsigned changes) {
    if ((changes & UiElement::kLayoutChanged) != 0) {
        if (layoutDirty)
            return;
        UiElement* part = element.parent;
        while (part != nullptr && part->parent != nullptr && !BoxIgnoresContent(part->style))
            part = part->parent;
        if (part == nullptr) { // the root itself: its box is the root size
            layoutDirty = true;
            return;
        }
        relayOut.push_back(part);
        if (!visualDirty)
            revisualise.push_back(part);
    } else if (changes != 0 && !visualDirty) {
        revisualise.push_back(&element);
    }
}

void UiLayout::RelayOutParts() {
    for (UiElement* part : relayOut) {
        // What is not displayed is not laid out and keeps its last boxes.
        bool displayed = true;
        for (const UiElement* e = part; e != nullptr && displayed; e = e->parent)
            displayed = e->style.display == UiDisplay::Flex;
        if (displayed)
            UiBoxLayout::ComputeChildren(*part, {0.0f, 0.0f, rootSize.x, rootSize.y}, measurer);
    }
    relayOut.clear();
}

// Refreshes one subtree without walking the whole tree. It stops if the element or an ancestor is
// hidden, leaving the old rectangles; the root is exempt, as it is in the full pass.
void UiLayout::UpdateVisualsOf(UiElement& element) {
    // The scale, offset and opacity that the ancestors hand down, from the root.
    std::vector<const UiElement*> chain;
    for (const UiElement* e = element.parent; e != nullptr; e = e->parent) {
        if (e->style.display != UiDisplay::Flex)
            return;
        chain.push_back(e);
    }
    if (element.style.display != UiDisplay::Flex && element.parent != nullptr)
        return;
    Vec2 scale{1.0f, 1.0f};
    Vec2 offset{0.0f, 0.0f};
    float opacity = 1.0f;
    // The chain was gathered from the element upwards, so it is walked backwards to apply the
    // root's transform first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        HandDown(**it, scale, offset, opacity);
    UpdateVisuals(element, scale, offset, opacity);
}

void UiLayout::HandDown(const UiElement& element, Vec2& scale, Vec2& offset, float& opacity) {
    const UiStyle& s = element.style;
    const UiRect& box = element.box;
    // Own transform about the box centre, p' = c + scale * (p - c) + translate, after the
    // parent's: scale and offset per axis.
    Vec2 centre = box.Center();
    Vec2 translate{s.translate.x.Resolve(box.width), s.translate.y.Resolve(box.height)};
    // A point maps to scale * p + offset. With x 100, width 50, scale 2 and translate 10, the
    // centre is 125 and the offset 125 - 250 + 10 = -115, so the edges 100 and 150 land on 85 and
    // 185.
    Vec2 localOffset{centre.x - s.scale.x * centre.x + translate.x,
                     centre.y - s.scale.y * centre.y + translate.y};
    // The offset has to be updated before the scale, because it needs the parent's scale without
    // this element's own.
    offset = {scale.x * localOffset.x + offset.x, scale.y * localOffset.y + offset.y};
    scale = {scale.x * s.scale.x, scale.y * s.scale.y};
    opacity = opacity * s.opacity;
}

void UiLayout::UpdateVisuals(UiElement& element, Vec2 parentScale, Vec2 parentOffset, float parentOpacity) {
    const UiRect& box = element.box;
    Vec2 scale = parentScale;
    Vec2 offset = parentOffset;
    float opacity = parentOpacity;
    HandDown(element, scale, offset, opacity);
    float x0 = scale.x * box.x + offset.x;
    float x1 = scale.x * box.Right() + offset.x;
    float y0 = scale.y * box.y + offset.y;
    float y1 = scale.y * box.Bottom() + offset.y;
    // A negative scale swaps the edges, so min and abs keep the rectangle's origin at the top left
    // and its size positive.
    element.visualRect = {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    element.visualOpacity = opacity;
    for (auto& child : element.children)
        if (child->style.display == UiDisplay::Flex)
            UpdateVisuals(*child, scale, offset, element.visualOpacity);
}

template <typename Predicate>
UiElement* UiLayout::Pick(UiElement& element, Vec2 point, const Predicate& predicate) {
    if (element.style.display != UiDisplay::Flex)
        return nullptr;
    // Children are tried last to first, and before the element itself, to match drawing order. The
    // parent's rectangle is not checked first, so a child reaching outside its parent can still be
    // hit.
    for (auto it = element.children.rbegin(); it != element.children.rend(); ++it)
        if (UiElement* hit = Pick(**it, point, predicate))
            return hit;
    return predicate(element) && element.visualRect.Contains(point) ? &element : nullptr;
}

UiElement* UiLayout::PickBlocking(Vec2 layoutPoint) {
    Refresh();
    return Pick(*root, layoutPoint, [](const UiElement& e) { return e.BlocksPointer(); });
}

UiElement* UiLayout::PickClickable(Vec2 layoutPoint) {
    // The topmost element that blocks the pointer takes it; a modal backdrop therefore hides
    // the buttons under it.
    UiElement* hit = PickBlocking(layoutPoint);
    return hit != nullptr && hit->IsClickable() ? hit : nullptr;
}

// Scales to layout pixels and flips y, as screen y runs upwards. On a 1080 by 1920 screen with a
// 540 by 960 root, the point (270, 1920) becomes (135, 0). An axis with no screen size keeps a
// factor of 1.
Vec2 UiLayout::ScreenToLayout(Vec2 screenPoint) const {
    float sx = screenSize.x > 0.0f ? rootSize.x / screenSize.x : 1.0f;
    float sy = screenSize.y > 0.0f ? rootSize.y / screenSize.y : 1.0f;
    return {screenPoint.x * sx, (screenSize.y - screenPoint.y) * sy};
}

Vec2 UiLayout::ScreenToLayout(Vec2 screenPoint, float screenHeight) {
    return {screenPoint.x, screenHeight - screenPoint.y};
}

void UiLayout::HandlePointer(bool pressedThisFrame, bool releasedThisFrame, float screenX, float screenY) {
    Vec2 point = ScreenToLayout(Vec2{screenX, screenY});
    pointerOverUi = PickBlocking(point) != nullptr;
    // The press is handled before the release, so a tap that begins and ends within one frame
    // still clicks.
    if (pressedThisFrame) {
        pressTarget = PickClickable(point);
        pressOnUi = pointerOverUi;
    }
    if (releasedThisFrame) {
        // The target is cleared before Click because a callback may change the tree, and it is
        // cleared even when the pointer was released elsewhere.
        UiElement* pressed = std::exchange(pressTarget, nullptr);
        if (pressed != nullptr && PickClickable(point) == pressed)
            pressed->Click();
    }
}

// Drops the raw pointers this layout holds into a subtree that is leaving it. It finds them by
// climbing parent links, so the elements must still be alive and linked up to `subtree` when this
// runs.
void UiLayout::Forget(const UiElement& subtree) {
    auto inSubtree = [&subtree](const UiElement* element) {
        for (const UiElement* e = element; e != nullptr; e = e->parent)
            if (e == &subtree)
                return true;
        return false;
    };
    std::erase_if(relayOut, inSubtree);
    std::erase_if(revisualise, inSubtree);
    for (const UiElement* e = pressTarget; e != nullptr; e = e->parent) {
        if (e == &subtree) {
            pressTarget = nullptr;
            return;
        }
    }
}

} // namespace reelbay
