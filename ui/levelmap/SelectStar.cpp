#include "ui/levelmap/SelectStar.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/Effects.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/session/GameState.h"
#include "game/session/MapState.h"
#include "game/shared/SessionState.h"
#include "ui/framework/Fader.h"
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"

#include <charconv>
#include <cmath>
#include <numbers>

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

bool SelectStar::MapTakesTaps(const Engine& engine, const SelectLevelHorizontalScrolling* scroller) {
    const SessionState& session = SessionOf(engine);
    if (scroller && scroller->IsBlocked())
        return false;
    // A sail to a new star is about to start its level.
    return !session.isAnyButtonPressed && session.uiState == UIStates::SelectLevel && !MapOf(engine).isMoving;
}

bool SelectStar::TakesTaps() const {
    if (isSelected || name < 1 || !IsActiveAndEnabled())
        return false;
    return MapTakesTaps(GetEngine(), selectLevelHorizontalScrolling.Get());
}

bool SelectStar::IsShaking() const {
    return Effects::Of(GetEngine()).tweens.IsRunning(shake);
}

void SelectStar::OnPointerUpAsButton() {
    // A release ends a tap only when the press was not a drag of the map. The release is seen
    // here before the scroller has handled it, so every held press still reads as scrolling:
    // the drag test is the moved flag alone.
    const SelectLevelHorizontalScrolling* scroller = selectLevelHorizontalScrolling.Get();
    if (scroller && scroller->IsMovedSinceScrollingBegin())
        return;
    if (!TakesTaps())
        return;
    if (name > SessionOf(GetEngine()).maxLevel)
        Refuse();
    else
        StartLevel();
}

void SelectStar::StartLevel() {
    SessionState& session = SessionOf(GetEngine());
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

void SelectStar::Refuse() {
    if (audioPlaySoundGameEvent && refuseSound)
        audioPlaySoundGameEvent->Raise(refuseSound);
    Tweens& tweens = Effects::Of(GetEngine()).tweens;
    SceneObject& shaken = face ? *face : Object();
    if (!tweens.IsRunning(shake))
        shakeRestX = shaken.LocalPosition().x;
    tweens.Cancel(shake);
    // Two swings each way, smaller every time, back at rest at the end.
    const float rest = shakeRestX, distance = refusedShakeDistance;
    auto place = [&shaken, rest](float x) {
        const Vec3 p = shaken.LocalPosition();
        shaken.SetLocalPosition({rest + x, p.y, p.z});
    };
    shake = tweens.Start(
        effects, {.duration = refusedShakeDuration, .ease = Ease::Linear},
        [place, distance](float k) {
            place(distance * (1.0f - k) * std::sin(k * 4.0f * std::numbers::pi_v<float>));
        },
        [place] { place(0.0f); });
}

} // namespace reelbay
