#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/effects/EffectOwner.h"

#include <string>

namespace reelbay {

class LanguageSetting;
class LevelIntro;
class UiDocument;
class UiElement;
class UiLabel;

// The opening of a level on the HUD. Every level starts with a goal card ("Catch 7 fish",
// with the fish icon, and the time) that stays a moment and goes. On the first play it stays
// until the first throw, a hand taps the water where a throw goes until then, and a line says
// "Tap the water to throw" until the first fish lands. Each goes by fading out.
class LevelIntroUIComponent : public Component {
public:
    // Designer-set.
    ComponentRef<UiDocument> uiDocument;
    ComponentRef<const LevelIntro> levelIntro;
    const LanguageSetting* language = nullptr;
    std::string goalCardName;
    std::string goalLevelLabelName;
    std::string goalFishLabelName;
    std::string goalTimeLabelName;
    std::string handName;
    std::string tapLineName;
    std::string hiddenStyleClass;
    float goalCardSeconds = 2.5f; // real seconds a goal card stays on a later level

    // Run-time.
    UiElement* goalCard = nullptr;
    UiLabel* goalLevelLabel = nullptr;
    UiLabel* goalFishLabel = nullptr;
    UiLabel* goalTimeLabel = nullptr;
    UiElement* hand = nullptr;
    UiLabel* tapLine = nullptr;

    bool IsGoalCardShown() const { return cardShown; }
    bool IsHandShown() const { return handShown; }
    bool IsTapLineShown() const { return lineShown; }
    // The card's and the line's texts, in the language now chosen.
    void Retext();

protected:
    void Start() override;
    void Update() override;

private:
    void Begin();
    void SetShown(UiElement* element, bool& shown, bool show);

    EffectOwner effects;
    unsigned shownStart = 0;
    float cardShownAt = 0.0f;
    bool cardShown = false;
    bool handShown = false;
    bool lineShown = false;
};

} // namespace reelbay
