#include "ui/levelmap/SelectStar.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/session/GameState.h"
#include "game/session/SessionState.h"
#include "ui/framework/Fader.h"
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"

#include <charconv>

namespace reelbay {

int SelectStar::LevelFromObjectName(std::string_view objectName) {
    if (objectName.size() <= kNamePrefix.size())
        return 0;
    std::string_view digits = objectName.substr(kNamePrefix.size());
    int level = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    if (error != std::errc() || end != digits.data() + digits.size() || level < 1)
        return 0;
    return level;
}

void SelectStar::Start() {
    name = LevelFromObjectName(Object().Name());
    if (name == 0)
        Log::Error("SelectStar: object '{}' has no level number after its {}-character prefix",
                   Object().Name(), kNamePrefix.size());
}

void SelectStar::OnPointerUpAsButton() {
    SessionState& session = SessionOf(GetEngine());
    // A release ends a tap only when the press was not a drag of the map. The release is seen
    // here before the scroller has handled it, so every held press still reads as scrolling:
    // the drag test is the moved flag alone.
    const SelectLevelHorizontalScrolling* scroller = selectLevelHorizontalScrolling;
    if (isSelected || name < 1)
        return;
    if (scroller && scroller->IsMovedSinceScrollingBegin())
        return;
    if (name >= session.maxLevel + 1 || name == session.maxLevel)
        return;
    if (scroller && scroller->IsBlocked())
        return;
    if (session.isAnyButtonPressed || session.uiState != UIStates::SelectLevel)
        return;

    session.isAnyButtonPressed = true;
    isSelected = true;
    if (audioPlaySoundGameEvent)
        audioPlaySoundGameEvent->Raise(selectStarBear);
    session.currentLevel = name;
    GameState* gameState = controller ? controller->GetComponent<GameState>() : nullptr;
    if (fader) {
        fader->StartAnimation([gameState] {
            if (!gameState)
                return;
            gameState->resetBearAndRod();
            gameState->LoadLevel();
        });
    }
    isSelected = false;
}

} // namespace reelbay
