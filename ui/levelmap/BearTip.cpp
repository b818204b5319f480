#include "ui/levelmap/BearTip.h"

#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/sealife/CameraWorldspaceCoordinates.h"
#include "game/session/MapState.h"
#include "ui/levelmap/SelectLevelBear.h"

#include <algorithm>

namespace reelbay {

namespace {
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
    hasTip = false;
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
    if (bear.x > w)
        arrow->SetPosition({kArrowAtEdge * w, bear.y, 0.0f});
    else if (bear.x < -w)
        arrow->SetPosition({-kArrowAtEdge * w, bear.y, 0.0f});
    else
        arrow->SetActive(false);
}

TimedSequence BearTip::ShowTips() {
    hasTip = true;
    float elapsed = 0.0f;
    const Vec3 large{1.0f, 1.0f, 1.0f};
    const Vec3 small{0.8f, 0.8f, 1.0f};
    co_await Wait::Seconds(kFirstWait);
    if (hand)
        hand->SetActive(true);
    for (int pulse = 0; pulse < kPulses; ++pulse) {
        while (elapsed < 0.5f * kPeriod) {
            const float t = std::clamp(elapsed / kPeriod, 0.0f, 1.0f);
            const Vec3 scale = Vec3::Lerp(large, small, t);
            if (hand)
                hand->SetLocalScale(scale);
            Place(scale);
            elapsed += GetTime().DeltaTime();
            co_await Wait::NextFrame();
        }
        while (elapsed < kPeriod) {
            const float t = std::clamp(elapsed / kPeriod, 0.0f, 1.0f);
            const Vec3 scale = Vec3::Lerp(small, large, t);
            if (hand)
                hand->SetLocalScale(scale);
            Place(scale);
            elapsed += GetTime().DeltaTime();
            co_await Wait::NextFrame();
        }
        elapsed = 0.0f;
        co_await Wait::NextFrame();
    }
    hasTip = false;
    if (hand)
        hand->SetActive(false);
    if (arrow)
        arrow->SetActive(false);
    co_await Wait::NextFrame();
}

} // namespace reelbay
