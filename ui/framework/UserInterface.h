#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/TimedSequence.h"

#include <string>

namespace reelbay {

class UiDocument;
class UiElement;

// A screen-level window: one root element (`containerName`) inside a designer-made layout,
// shown and hidden in two stages with a real-time delay between them, so windows keep
// working while the game is paused at time scale 0.
//
//   Show(): OnShowBeforeDelay(this), wait showDelay, OnShowAfterDelay(this)
//   Hide(): OnHideBeforeDelay(this), wait hideDelay, OnHideAfterDelay(this)
//
// The first stage runs inside the call, so a window that pushes itself on the call stack
// before the delay is on it when Show() returns. Show() and Hide() first stop every sequence
// of this component: the later call cancels the earlier one's second stage (and any panel
// transition a subclass runs here).
//
// Activation (OnEnable): container := the first descendant of the document's root named
// containerName, then OnSetVisualElements(container). Subclasses extending OnEnable call
// this one first.
class UserInterface : public Component {
public:
    ComponentRef<UiDocument> uiDocument; // the layout in the scene that holds this window
    std::string containerName;
    float showDelay = 0.0f; // seconds of real time
    float hideDelay = 0.0f; // seconds of real time

    float HideDelay() const { return hideDelay; }
    UiElement* Container() const { return container; }
    // False while the window ignores its buttons (a panel change under way), though they show.
    virtual bool TakesTaps() const { return true; }

    void Show();
    void Hide();
    void ShowWithoutDelay();
    void HideWithoutDelay();
    void SetDisplayStyleFlex();
    void SetDisplayStyleNone();

protected:
    void Awake() override;
    void OnEnable() override;

    // Query the window's own elements under `parent` (= container) and hand `parent` on to
    // its parts.
    virtual void OnSetVisualElements(UiElement* parent) = 0;
    // Refresh what it shows, push `userInterface` on the call stack, set the screen state.
    virtual void OnShowBeforeDelay(UserInterface* userInterface) = 0;
    // SetDisplayStyleFlex(), then start the parts' show animations.
    virtual void OnShowAfterDelay(UserInterface* userInterface) = 0;
    // Reset the parts' show animations.
    virtual void OnHideBeforeDelay(UserInterface* userInterface) = 0;
    // SetDisplayStyleNone().
    virtual void OnHideAfterDelay(UserInterface* userInterface) = 0;

    UiElement* container = nullptr;

private:
    TimedSequence ShowSequence();
    TimedSequence HideSequence();
};

} // namespace reelbay
