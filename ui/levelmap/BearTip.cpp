/*
 * Shows the map bear's hint over and over: Update starts ShowTips when no hint is running and no
 * sail has been requested, and hasTip marks the one in progress. The sequence waits, pulses the
 * hand with a tween and calls Place each frame, so that hand and arrow keep up with a map being
 * scrolled.
 */
#include "ui/levelmap/BearTip.h"

#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/effects/Effects.h"
#include "game/session/MapState.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "ui/levelmap/SelectLevelBear.h"

namespace reelbay {

namespace {
// Waited at the start of each hint, so it is also the pause between one hint and the next.
constexpr float kFirstWait = 2.0f;
constexpr float kPeriod = 1.0f;
constexpr int kPulses = 2;
constexpr float kHandBelowBear = 0.15f;
constexpr float kArrowAtEdge = 0.8f;
} // namespace

bool BearTip::IsBearVisible() const {
    return bearRenderer && bearRenderer->IsVisible();
}

void BearTip::OnEnable() {
    if (hand)
        hand->SetActive(false);
    if (arrow)
        arrow->SetActive(false);
}

void BearTip::OnDisable() {
    // Left set, this would keep Update from starting a hint after the component is enabled again.
    hasTip = false;
    effects.Release();
}

void BearTip::Update() {
    MapState& mapState = MapOf(GetEngine());
    if (!hasTip && !mapState.isMoving)
        StartSequence(ShowTips());
}

void BearTip::Place(const Vec3& scale) {
    if (!bearTransform)
        return;
    const Vec3 bear = bearTransform->Position();
    const float w = cameraWorldspaceCoordinates ? cameraWorldspaceCoordinates->RightTop().x : 0.0f;
    if (hand)
        hand->SetPosition({bear.x, bear.y - kHandBelowBear, bear.z});
    if (!arrow)
        return;
    // A missing renderer counts as out of view. The position test further down still has the last
    // word and hides the arrow when the bear is between -w and w.
    if (!IsBearVisible()) {
        arrow->SetActive(true);
        if (arrowRenderer) {
            if (bear.x > w)
                arrowRenderer->flipX = false;
            else if (bear.x < -w)
                arrowRenderer->flipX = true;
        }
    }
    arrow->SetLocalScale(scale);
    // The edges are taken as symmetric about x = 0. With w at 5, a bear at 7 puts the arrow at 4,
    // and one at -7 puts it at -4.
    if (bear.x > w)
        arrow->SetPosition({kArrowAtEdge * w, bear.y, 0.0f});
    else if (bear.x < -w)
        arrow->SetPosition({-kArrowAtEdge * w, bear.y, 0.0f});
    else
        arrow->SetActive(false);
}

TimedSequence BearTip::ShowTips() {
    hasTip = true;
    co_await Wait::Seconds(kFirstWait);
    if (hand) {
        hand->SetActive(true);
        // Down to 0.9 and back up, once a period: four half-runs make the two pulses.
        const TweenHandle pulse = Effects::Of(GetEngine())
                                      .tweens.Scale(effects, *hand, {1.0f, 1.0f, 1.0f}, {0.9f, 0.9f, 1.0f},
                                                    {.duration = 0.5f * kPeriod,
                                                     .ease = Ease::InOutQuad,
                                                     .repeat = 2 * kPulses - 1,
                                                     .yoyo = true});
        while (Effects::Of(GetEngine()).tweens.IsRunning(pulse)) {
            // The arrow gets the hand's current scale, so one tween pulses both.
            Place(hand->LocalScale());
            co_await Wait::NextFrame();
        }
    }
    hasTip = false;
    if (hand)
        hand->SetActive(false);
    if (arrow)
        arrow->SetActive(false);
    co_await Wait::NextFrame();
}

} // namespace reelbay
