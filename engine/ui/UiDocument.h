#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiLayout.h"

#include <memory>

namespace reelbay {

// Puts a UiLayout into the scene. While its object is active it feeds the layout the primary
// pointer right after input is sampled (clicks fire there, before the game's own updates; the
// document made last, drawn on top, goes first) and moves its transitions on by real time, so
// windows keep animating while the game is paused. A press that begins on an element that
// blocks the pointer is claimed: documents below, colliders and the game do not see it.
class UiDocument : public Component {
public:
    // Runs before every game component, so a click is handled before anyone else reads the
    // same press.
    static constexpr int kExecutionOrder = -1000;

    explicit UiDocument(std::unique_ptr<UiLayout> layout);

    UiLayout& Layout() { return *layout; }
    const UiLayout& Layout() const { return *layout; }
    UiElement& RootVisualElement() { return layout->Root(); }

protected:
    void OnPointer() override;
    void Update() override;

private:
    std::unique_ptr<UiLayout> layout;
    bool claimedGesture = false;
};

} // namespace reelbay
