#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

#include <string>

namespace reelbay {

class LanguageSetting;
class LevelStars;
class UiDocument;
class UiElement;
class UiLabel;

// The stars on the map's menu: the total earned, beside the coins, and once every level is
// done, a line that invites replaying levels for the stars still missing.
class StarTotalUIComponent : public Component {
public:
    // Designer-set.
    ComponentRef<UiDocument> uiDocument;
    const LevelStars* levelStars = nullptr;
    const LanguageSetting* language = nullptr;
    std::string totalLabelName;
    std::string inviteName;
    std::string inviteLabelName;

    // Run-time.
    UiLabel* totalLabel = nullptr;
    UiElement* invite = nullptr;
    UiLabel* inviteLabel = nullptr;

    // The invite again, in the language now chosen.
    void Retext() { shownOnce = false; }

protected:
    void Start() override;
    void Update() override;

private:
    unsigned shownRevision = 0;
    bool shownOnce = false;
};

} // namespace reelbay
