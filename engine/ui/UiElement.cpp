/*
 * Holds one node of the UI tree: its children, classes, inline style and click callbacks, together
 * with the cached style that is computed from them. Setters change only the source data and raise
 * dirty flags on the node and its layout; nothing is computed until a read. Reads pass through
 * Freshen, which has the layout bring the whole tree up to date, or resolves the inline style
 * alone when there is no layout. For its part the layout feeds each new cascade result to
 * ApplyTarget and moves running animations on through StepTransitions. Both write only the mutable
 * cache and return flags saying what must be recomputed.
 */
#include "engine/ui/UiElement.h"

#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace reelbay {

namespace {
// Indexed by the value of UiElementType in both directions, so the order here must match the
// enumerators: "image" sits at index 2, the value of Image.
constexpr std::array<std::string_view, 4> kTypeNames = {"element", "label", "image", "button"};

// Exact comparison of all four channels, used or not. ApplyTarget zeroes both arrays before
// filling them, so channels that a property leaves alone compare equal.
bool SameChannels(const float (&a)[4], const float (&b)[4]) {
    return std::equal(a, a + 4, b);
}
} // namespace

std::string_view UiElementTypeName(UiElementType type) {
    return kTypeNames[static_cast<std::size_t>(type)];
}

// The match is exact and case-sensitive; an empty or unknown name gives nullopt rather than
// falling back to Element.
std::optional<UiElementType> UiElementTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i)
        if (kTypeNames[i] == name)
            return static_cast<UiElementType>(i);
    return std::nullopt;
}

UiElement::UiElement(std::string name_, UiElementType type_) : name(std::move(name_)), type(type_) {}

UiElement::~UiElement() = default;

void UiElement::SetName(std::string newName) {
    if (newName == name)
        return;
    // A rename sends the element through rule matching again at the next read.
    name = std::move(newName);
    MarkStyleDirty();
}

UiElement& UiElement::AddChild(std::unique_ptr<UiElement> child) {
    if (!child)
        throw std::invalid_argument("UiElement::AddChild: no child given");
    // Taken before the move below, which leaves `child` null.
    UiElement& added = *child;
    added.parent = this;
    children.push_back(std::move(child));
    added.AttachTo(layout);
    MarkLayoutDirty();
    return added;
}

std::unique_ptr<UiElement> UiElement::RemoveChild(UiElement& child) {
    auto it =
        std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children.end())
        return nullptr;
    // The caller may destroy the subtree as soon as it gets it back, so a press waiting on an
    // element inside it has to be dropped first.
    if (layout != nullptr)
        layout->Forget(child);
    MarkLayoutDirty();
    // Moved out before the erase, which would otherwise destroy the child along with its slot.
    std::unique_ptr<UiElement> detached = std::move(*it);
    children.erase(it);
    detached->parent = nullptr;
    // Clears the layout pointer in the whole subtree, so later reads there resolve inline style
    // only.
    detached->AttachTo(nullptr);
    return detached;
}

void UiElement::BringToFront() {
    if (parent == nullptr)
        return;
    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    if (it + 1 == siblings.end())
        return;
    // Moves this element to the end and keeps the others in order: bringing B forward turns A B C
    // D into A C D B. Only the owning pointers move, so references to the elements stay valid.
    std::rotate(it, it + 1, siblings.end());
    MarkLayoutDirty();
}

// Tests a child before its descendants and stops at the first match. Callers get the element out
// by storing it from inside `match`, as Q does.
bool UiElement::FindFirst(const std::function<bool(UiElement&)>& match) const {
    for (const auto& child : children)
        if (match(*child) || child->FindFirst(match))
            return true;
    return false;
}

UiElement* UiElement::Q(std::string_view wanted) const {
    UiElement* found = nullptr;
    FindFirst([&](UiElement& e) {
        if (e.name != wanted)
            return false;
        found = &e;
        return true;
    });
    return found;
}

// Sets the owner for the whole subtree and discards its computed style, both on entering a tree
// and on leaving one (null owner).
void UiElement::AttachTo(UiLayout* owner) {
    layout = owner;
    styleDirty = true;
    hasStyle = false; // a node entering a tree takes its style at once, with no transitions
    transitions.clear();
    // The owner's flags are needed besides the node's own: Update does not walk the tree for
    // restyling unless the layout itself is marked.
    if (owner != nullptr) {
        owner->styleDirty = true;
        owner->layoutDirty = true;
    }
    for (auto& child : children)
        child->AttachTo(owner);
}

// Two flags work together: the layout's says that some element needs restyling, the element's says
// which one.
void UiElement::MarkStyleDirty() {
    styleDirty = true;
    if (layout != nullptr)
        layout->styleDirty = true;
}

void UiElement::MarkLayoutDirty() {
    if (layout != nullptr)
        layout->layoutDirty = true;
}

// Keeps each class at most once, so RemoveFromClassList can stop after erasing a single entry.
void UiElement::AddToClassList(std::string_view className) {
    if (ClassListContains(className))
        return;
    classes.emplace_back(className);
    MarkStyleDirty();
}

void UiElement::RemoveFromClassList(std::string_view className) {
    auto it = std::find(classes.begin(), classes.end(), className);
    if (it == classes.end())
        return;
    classes.erase(it);
    MarkStyleDirty();
}

bool UiElement::ClassListContains(std::string_view className) const {
    return std::find(classes.begin(), classes.end(), className) != classes.end();
}

void UiElement::EnableInClassList(std::string_view className, bool enable) {
    if (enable)
        AddToClassList(className);
    else
        RemoveFromClassList(className);
}

// `property` and `field` must name the same style value: one sets the declared bit, the other the
// stored value, and the compiler checks only that the types agree.
template <typename T>
void UiElement::SetInline(UiProperty property, T UiStyle::*field, T value) {
    // Equality alone is not enough. An undeclared field may already hold the value asked for, and
    // it must still be declared or a sheet rule would go on deciding.
    if (inlineStyle.Declares(property) && inlineStyle.values.*field == value)
        return; // bars set their width every frame; an unchanged value costs nothing
    inlineStyle.values.*field = std::move(value);
    inlineStyle.declared.set(static_cast<std::size_t>(property));
    MarkStyleDirty();
}

void UiElement::SetDisplay(UiDisplay value) {
    SetInline(UiProperty::Display, &UiStyle::display, value);
}
void UiElement::SetPosition(UiPosition value) {
    SetInline(UiProperty::Position, &UiStyle::position, value);
}
void UiElement::SetFlexDirection(UiFlexDirection value) {
    SetInline(UiProperty::FlexDirection, &UiStyle::flexDirection, value);
}
void UiElement::SetAlignItems(UiAlign value) {
    SetInline(UiProperty::AlignItems, &UiStyle::alignItems, value);
}
void UiElement::SetJustifyContent(UiJustify value) {
    SetInline(UiProperty::JustifyContent, &UiStyle::justifyContent, value);
}
void UiElement::SetWidth(UiLength value) {
    SetInline(UiProperty::Width, &UiStyle::width, value);
}
void UiElement::SetHeight(UiLength value) {
    SetInline(UiProperty::Height, &UiStyle::height, value);
}
void UiElement::SetLeft(UiLength value) {
    SetInline(UiProperty::Left, &UiStyle::left, value);
}
void UiElement::SetTop(UiLength value) {
    SetInline(UiProperty::Top, &UiStyle::top, value);
}
void UiElement::SetOpacity(float value) {
    SetInline(UiProperty::Opacity, &UiStyle::opacity, value);
}
// Both axes form one property, so they are set, compared and cleared together.
void UiElement::SetTranslate(UiLength x, UiLength y) {
    SetInline(UiProperty::Translate, &UiStyle::translate, UiTranslate{x, y});
}
void UiElement::SetScale(Vec2 value) {
    SetInline(UiProperty::Scale, &UiStyle::scale, value);
}
void UiElement::SetRotate(float degrees) {
    SetInline(UiProperty::Rotate, &UiStyle::rotate, degrees);
}
void UiElement::SetBackgroundColor(Rgba value) {
    SetInline(UiProperty::BackgroundColor, &UiStyle::backgroundColor, value);
}
void UiElement::SetBackgroundImage(std::string artName) {
    SetInline(UiProperty::BackgroundImage, &UiStyle::backgroundImage, std::move(artName));
}
void UiElement::SetColor(Rgba value) {
    SetInline(UiProperty::Color, &UiStyle::color, value);
}

void UiElement::ClearInlineStyle(UiProperty property) {
    if (!inlineStyle.Declares(property))
        return;
    inlineStyle.Clear(property);
    MarkStyleDirty();
}

// Replaces the whole block, including values set earlier through the single setters. There is no
// comparison with the old block, so it costs a restyle each time.
void UiElement::SetInlineStyle(UiStyleDeclarations declarations) {
    inlineStyle = std::move(declarations);
    MarkStyleDirty();
}

void UiElement::Freshen() const {
    if (layout != nullptr) {
        // Refreshes the whole tree, not just this element. During an update the call returns at
        // once, and the reader gets the values computed so far.
        layout->Refresh();
    } else if (styleDirty) {
        // Outside a layout there are no sheets and no clock: inline style only, no animation.
        UiStyle target;
        inlineStyle.ApplyTo(target);
        style = target;
        targetStyle = std::move(target);
        transitions.clear();
        styleDirty = false;
    }
}

bool UiElement::IsDisplayed() const {
    Freshen();
    for (const UiElement* e = this; e != nullptr; e = e->parent) {
        // Without a layout, Freshen resolves one element only, so each ancestor needs its own
        // call. With a layout the first call has covered them all.
        if (e->layout == nullptr)
            e->Freshen();
        if (e->targetStyle.display != UiDisplay::Flex)
            return false;
    }
    return true;
}

// The reference points into the cache, which later refreshes overwrite; copy the style to compare
// it across a change.
const UiStyle& UiElement::ResolvedStyle() const {
    Freshen();
    return style;
}

const UiStyle& UiElement::TargetStyle() const {
    Freshen();
    return targetStyle;
}

bool UiElement::IsTransitioning() const {
    Freshen();
    return !transitions.empty();
}

UiRect UiElement::Box() const {
    Freshen();
    return box;
}

UiRect UiElement::VisualRect() const {
    Freshen();
    return visualRect;
}

float UiElement::VisualOpacity() const {
    Freshen();
    return visualOpacity;
}

unsigned UiElement::ApplyTarget(UiStyle target, bool animate, unsigned frame) const {
    auto flagFor = [](UiProperty p) { return UiPropertyAffectsLayout(p) ? kLayoutChanged : kVisualChanged; };
    // The first style after attaching has no earlier value to animate from, so it is taken whole
    // and everything is reported as changed.
    if (!hasStyle) {
        hasStyle = true;
        transitions.clear();
        style = target;
        targetStyle = std::move(target);
        return kLayoutChanged | kVisualChanged;
    }
    unsigned changes = 0;
    for (std::size_t i = 0; i < kUiPropertyCount; ++i) {
        auto p = static_cast<UiProperty>(i);
        // Compares with the previous target, not with the style on screen, so a restyle that
        // leaves the target alone does not disturb a running transition.
        if (targetStyle.SameValue(target, p))
            continue;
        changes |= flagFor(p);
        auto running = std::find_if(transitions.begin(), transitions.end(),
                                    [&](const Transition& t) { return t.property == p; });
        // A new transition starts from what is on screen now, so removing a class halfway
        // turns the animation round from where it is.
        Transition next{p, {}, {}, 0.0f, {}, frame};
        auto timing = target.TransitionFor(p);
        // An animation needs a positive duration, by which StepTransitions divides, a value that
        // can be split into channels, and a start that differs from its end. Failing any of these
        // the property jumps.
        bool animates = animate && timing && timing->duration > 0.0f && style.GetChannels(p, next.from) &&
                        target.GetChannels(p, next.to) && !SameChannels(next.from, next.to);
        if (animates) {
            next.timing = *timing;
            if (running != transitions.end()) {
                // Re-aimed while it runs: it goes on from here at once, without holding a frame
                // or waiting out the delay again, so a value changed every frame (a bar's fill)
                // follows its target instead of standing still.
                next.startFrame = running->startFrame;
                // Only the unspent delay is kept: with a delay of 0.5 and 0.2 elapsed, 0.3
                // remains; after 0.8 it is 0. The elapsed time restarts at zero, so the new target
                // gets its full duration.
                next.timing.delay = std::max(0.0f, running->timing.delay - running->elapsed);
                *running = next;
            } else {
                transitions.push_back(next);
            }
        } else {
            if (running != transitions.end())
                transitions.erase(running);
            style.CopyProperty(target, p);
        }
    }
    // Must follow the loop, which compares against the old target.
    targetStyle = std::move(target);
    return changes;
}

unsigned UiElement::StepTransitions(float dt, unsigned frame) const {
    unsigned changes = 0;
    for (auto it = transitions.begin(); it != transitions.end();) {
        Transition& t = *it;
        if (t.startFrame >= frame) { // its first frame shows the start value
            ++it;
            continue;
        }
        t.elapsed += dt;
        // Negative while the delay lasts, which reads the curve at 0. With delay 0.2, duration 0.5
        // and 0.45 elapsed, run is 0.25 and the curve is read at 0.5.
        float run = t.elapsed - t.timing.delay;
        bool done = run >= t.timing.duration;
        float k = done ? 1.0f : UiEvaluateTiming(t.timing.timing, std::max(run, 0.0f) / t.timing.duration);
        float value[4];
        for (int c = 0; c < 4; ++c)
            value[c] = t.from[c] + (t.to[c] - t.from[c]) * k;
        style.SetChannels(t.property, value);
        changes |= UiPropertyAffectsLayout(t.property) ? kLayoutChanged : kVisualChanged;
        if (done) {
            style.CopyProperty(targetStyle, t.property); // land exactly on the target
            // erase returns the next transition, so the iterator is not advanced again here.
            it = transitions.erase(it);
        } else {
            ++it;
        }
    }
    return changes;
}

bool UiElement::RegisterClickCallback(UiCallbackKey key, std::function<void()> callback) {
    // Click calls what is stored without testing it, and calling an empty std::function throws.
    if (!callback)
        return false;
    // The first registration of a key stays; a second callback under it is dropped, even if it
    // differs.
    for (const auto& r : clickCallbacks)
        if (r.key == key)
            return false;
    clickCallbacks.push_back({key, std::move(callback)});
    return true;
}

bool UiElement::UnregisterClickCallback(UiCallbackKey key) {
    auto it = std::find_if(clickCallbacks.begin(), clickCallbacks.end(),
                           [&](const ClickRegistration& r) { return r.key == key; });
    if (it == clickCallbacks.end())
        return false;
    clickCallbacks.erase(it);
    return true;
}

// Raises no dirty flag, because picking reads this value directly each time.
void UiElement::SetBlocksPointer(bool blocks) {
    blocksPointer = blocks;
}

void UiElement::Click() {
    // Copies, because a callback may unregister, hide or even delete this element.
    std::vector<std::function<void()>> toRun;
    toRun.reserve(clickCallbacks.size());
    for (const auto& r : clickCallbacks)
        toRun.push_back(r.callback);
    // Touches only the local copies, not members, since `this` may be gone after any callback. A
    // callback unregistered by an earlier one still runs in this click.
    for (auto& callback : toRun)
        callback();
}

} // namespace reelbay
