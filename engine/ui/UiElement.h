#pragma once

#include "engine/ui/UiRect.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/UiStyleDeclarations.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

class UiLayout;

enum class UiElementType : std::uint8_t { Element, Label, Image, Button };
// "element", "label", "image", "button": the names used by layout files and selectors.
std::string_view UiElementTypeName(UiElementType type);
std::optional<UiElementType> UiElementTypeFromName(std::string_view name);

// Identifies one click callback: the object that registered it and a number of its own
// choosing (most components have one handler and use 0). Registering a key that is already
// there has no further effect, so a component may register on every activation and a click
// still runs its handler once; unregistering takes the same key.
struct UiCallbackKey {
    const void* owner = nullptr;
    int id = 0;
    constexpr bool operator==(const UiCallbackKey&) const = default;
};

// A node of a retained-mode UI tree. It owns its children; it keeps its style classes and
// inline style, and the style, box and animation state that its UiLayout computes from them.
//
// Reading the computed state (IsDisplayed, ResolvedStyle, Box, VisualRect...) always gives
// current values: when the element belongs to a UiLayout the read first brings that layout up
// to date (restyling what changed and laying out again when needed, without advancing time).
// An element outside any layout has only its inline style and no box.
class UiElement {
public:
    explicit UiElement(std::string name_ = {}, UiElementType type_ = UiElementType::Element);
    virtual ~UiElement();
    UiElement(const UiElement&) = delete;
    UiElement& operator=(const UiElement&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string newName);
    UiElementType Type() const { return type; }

    // Tree. AddChild appends (drawn above earlier siblings) and returns the added child.
    UiElement* Parent() const { return parent; }
    const std::vector<std::unique_ptr<UiElement>>& Children() const { return children; }
    UiElement& AddChild(std::unique_ptr<UiElement> child);
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(AddChild(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Detaches `child` and hands it back; nullptr when it is not a child of this element.
    std::unique_ptr<UiElement> RemoveChild(UiElement& child);
    // Moves this element last among its siblings: it is drawn and hit-tested above them, and
    // it also comes last in its parent's flow.
    void BringToFront();
    // The first element named `name` among the descendants (this element excluded), searched
    // depth-first in pre-order: a child comes before its own children and before the next
    // child. nullptr when there is none.
    UiElement* Q(std::string_view name) const;
    // As Q, but only elements of type T count (an element of that name and another type is
    // skipped).
    template <typename T>
    T* Q(std::string_view wanted) const {
        T* found = nullptr;
        FindFirst(
            [&](UiElement& e) { return e.name == wanted && (found = dynamic_cast<T*>(&e)) != nullptr; });
        return found;
    }
    UiLayout* Layout() const { return layout; }

    // Style classes.
    void AddToClassList(std::string_view className);
    void RemoveFromClassList(std::string_view className);
    bool ClassListContains(std::string_view className) const;
    void EnableInClassList(std::string_view className, bool enable);
    const std::vector<std::string>& ClassList() const { return classes; }

    // Inline style: set by code or by the layout file, stronger than every style-sheet rule.
    void SetDisplay(UiDisplay value);
    void SetPosition(UiPosition value);
    void SetFlexDirection(UiFlexDirection value);
    void SetAlignItems(UiAlign value);
    void SetJustifyContent(UiJustify value);
    void SetWidth(UiLength value);
    void SetHeight(UiLength value);
    void SetLeft(UiLength value);
    void SetTop(UiLength value);
    void SetOpacity(float value);
    void SetTranslate(UiLength x, UiLength y);
    void SetScale(Vec2 value);
    void SetRotate(float degrees);
    void SetBackgroundColor(Rgba value);
    void SetBackgroundImage(std::string artName);
    void SetColor(Rgba value);
    // Drops the inline value so the style sheets decide again.
    void ClearInlineStyle(UiProperty property);
    void SetInlineStyle(UiStyleDeclarations declarations);
    const UiStyleDeclarations& InlineStyle() const { return inlineStyle; }

    // Displayed: this element and every ancestor have display flex.
    bool IsDisplayed() const;
    // The values to draw with: the cascade's result with running transitions applied.
    const UiStyle& ResolvedStyle() const;
    // The cascade's result, the end values of running transitions.
    const UiStyle& TargetStyle() const;
    bool IsTransitioning() const;
    // The layout box (layout pixels, origin top-left, y down). Elements that are not
    // displayed are not laid out and keep their last box.
    UiRect Box() const;
    // The box as drawn: moved and scaled by this element's and its ancestors' translate and
    // scale. Rotation is not in it: each element turns about its own centre when drawn (its
    // children do not turn with it), and hit testing ignores rotation.
    UiRect VisualRect() const;
    // Opacity multiplied down from the root.
    float VisualOpacity() const;

    // Clicks. Callbacks run in registration order.
    bool RegisterClickCallback(UiCallbackKey key, std::function<void()> callback);
    bool UnregisterClickCallback(UiCallbackKey key);
    bool HasClickCallbacks() const { return !clickCallbacks.empty(); }
    // Clickable: a button or an element with click callbacks. Clickable elements receive
    // clicks and block the pointer; SetBlocksPointer makes any element block it (a modal
    // backdrop), without making it clickable.
    bool IsClickable() const { return type == UiElementType::Button || HasClickCallbacks(); }
    void SetBlocksPointer(bool blocks);
    bool BlocksPointer() const { return blocksPointer || IsClickable(); }
    // Runs the click callbacks now, as a completed press would. A callback may change the
    // tree freely; registrations changed during the click take effect from the next one.
    void Click();

protected:
    void MarkLayoutDirty();

private:
    friend class UiLayout;
    friend class UiBoxLayout;

    struct ClickRegistration {
        UiCallbackKey key;
        std::function<void()> callback;
    };
    struct Transition {
        UiProperty property;
        float from[4];
        float to[4];
        float elapsed;
        UiTransitionTiming timing;
        unsigned startFrame; // the layout's frame count when it started
    };
    enum ChangeFlags : unsigned { kLayoutChanged = 1, kVisualChanged = 2 };

    void MarkStyleDirty();
    template <typename T>
    void SetInline(UiProperty property, T UiStyle::*field, T value);
    void AttachTo(UiLayout* owner);
    void Freshen() const;
    bool FindFirst(const std::function<bool(UiElement&)>& match) const;
    // Takes a new cascade result; changed properties animate when `animate` and a transition
    // applies, otherwise they jump. Returns ChangeFlags.
    unsigned ApplyTarget(UiStyle target, bool animate, unsigned frame) const;
    // Moves on by `dt` seconds the transitions started before `frame`; returns ChangeFlags.
    unsigned StepTransitions(float dt, unsigned frame) const;

    std::string name;
    UiElementType type;
    UiElement* parent = nullptr;
    std::vector<std::unique_ptr<UiElement>> children;
    std::vector<std::string> classes;
    UiStyleDeclarations inlineStyle;
    std::vector<ClickRegistration> clickCallbacks;
    bool blocksPointer = false;
    UiLayout* layout = nullptr;

    // Computed state, a cache the layout refreshes on demand (hence mutable).
    mutable bool styleDirty = true;
    mutable bool hasStyle = false;
    mutable UiStyle targetStyle;
    mutable UiStyle style;
    mutable std::vector<Transition> transitions;
    mutable UiRect box;
    mutable UiRect visualRect;
    mutable float visualOpacity = 1.0f;
};

} // namespace reelbay
