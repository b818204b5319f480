/*
 * Polls the store's failure count and, when it differs from the last one seen, starts the timed
 * notice afresh.
 */
#include "ui/framework/SaveFailedNotice.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiElement.h"

namespace reelbay {

void SaveFailedNotice::Update() {
    const int failures = GetEngine().Store().SaveFailures();
    if (failures == failuresSeen)
        return;
    failuresSeen = failures;
    // Drops a wait already under way, which would otherwise take the class off before the new
    // notice had its full time.
    StopAllSequences();
    StartSequence(Show());
}

TimedSequence SaveFailedNotice::Show() {
    showing = true;
    if (notice)
        notice->AddToClassList(shownStyleClass);
    co_await Wait::RealSeconds(secondsShown);
    if (notice)
        notice->RemoveFromClassList(shownStyleClass);
    showing = false;
}

} // namespace reelbay
