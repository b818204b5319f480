#pragma once

#include "engine/core/ComponentRef.h"
#include "ui/menu/CardWindow.h"

namespace reelbay {

class MainMenuButtonUIComponent;

// The question the map's exit button asks before the game closes: "Leave the game?" over a
// dimmed map, with a button to stay and one to leave. Staying, or Escape, goes back to the
// window it was opened from; leaving quits the game.
class LeaveGameUI : public CardWindow {
public:
    // Designer-set.
    ComponentRef<MainMenuButtonUIComponent> stayButton;
    ComponentRef<MainMenuButtonUIComponent> leaveButton;

    void OnStayButtonClick();
    void OnLeaveButtonClick();

protected:
    void Awake() override;
    std::vector<MainMenuButtonUIComponent*> Buttons() const override;
    MainMenuButtonUIComponent* WayBack() const override;
};

} // namespace reelbay
