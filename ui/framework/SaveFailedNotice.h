#pragma once

#include "engine/core/Component.h"
#include "engine/core/TimedSequence.h"

namespace reelbay {

class UiElement;

// A short notice over whatever screen is up when saving starts to fail (a read-only folder, a
// full disk): the store keeps its values and tries again at every flush, and the player learns
// that progress may not be kept. It watches the store's count of save failures, so whatever
// reports one through the store (a failed flush, the browser's sync) shows it, once for each
// run of failures. It shows for `secondsShown` of real time, so it also goes in a paused game.
class SaveFailedNotice : public Component {
public:
    // The element that fades in with `shownStyleClass` and out without it.
    UiElement* notice = nullptr;
    std::string shownStyleClass = "shown";
    float secondsShown = 4.0f;

    bool IsShowing() const { return showing; }

protected:
    void Update() override;

private:
    TimedSequence Show();

    int failuresSeen = 0;
    bool showing = false;
};

} // namespace reelbay
