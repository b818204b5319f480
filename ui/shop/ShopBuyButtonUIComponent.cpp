/*
 * Adds a price, a can't-afford look and a refusal to the pressable button. UpdateLabel runs the
 * price count as a sequence of this component, while Refuse moves the container with a tween in
 * real time, so the shake does not depend on game time.
 */
#include "ui/shop/ShopBuyButtonUIComponent.h"

#include "engine/core/Engine.h"
#include "engine/effects/Effects.h"
#include "engine/ui/UiLabel.h"
#include "game/shop/ShopItem.h"
#include "ui/menu/LabelCountUp.h"
#include "ui/menu/UiElements.h"

#include <cmath>
#include <numbers>

namespace reelbay {

void ShopBuyButtonUIComponent::SetVisualElements(UiElement* parent) {
    FindFaces(parent, "ShopBuyButtonUIComponent");
    label = UiElements::FindLabel(container, labelName, "ShopBuyButtonUIComponent");
    icon = UiElements::Find(container, iconName, "ShopBuyButtonUIComponent");
}

void ShopBuyButtonUIComponent::UpdateLabel(const ShopItem& selectedItem) {
    // Stops this one sequence and not all of them: a press cut short would leave isClickable
    // false.
    StopSequence(countUp);
    countUp = StartSequence(
        LabelCountUp::Run(&GetTime(), label, 0.0f, static_cast<float>(selectedItem.Price()), kPriceLerpTime));
}

void ShopBuyButtonUIComponent::SetAffordable(bool canAfford) {
    if (background && !unaffordableStyleClass.empty())
        background->EnableInClassList(unaffordableStyleClass, !canAfford);
    if (label && !unaffordableStyleClass.empty())
        label->EnableInClassList(unaffordableStyleClass, !canAfford);
}

void ShopBuyButtonUIComponent::Refuse() {
    // Played before the container is checked, so a refusal is heard even without one.
    onRefuseSound.Invoke();
    if (!container)
        return;
    Tweens& tweens = Effects::Of(GetEngine()).tweens;
    // Two shakes at once would both write the container's offset.
    tweens.Cancel(shake);
    // Two swings each way, smaller every time, back at rest at the end.
    UiElement* shaken = container;
    const float distance = refusedShakeDistance;
    shake = tweens.Start(
        effects, {.duration = refusedShakeDuration, .ease = Ease::Linear, .clock = EffectClock::Real},
        [shaken, distance](float k) {
            // The sine makes two full waves while the factor before it shrinks to 0. At a distance
            // of 16, k of 0.125, 0.375, 0.625 and 0.875 give 14, -10, 6 and -2 pixels.
            const float x = distance * (1.0f - k) * std::sin(k * 4.0f * std::numbers::pi_v<float>);
            shaken->SetTranslate(UiLength::Px(x), UiLength::Px(0.0f));
        },
        [shaken] { shaken->ClearInlineStyle(UiProperty::Translate); });
}

bool ShopBuyButtonUIComponent::IsShaking() const {
    return Effects::Of(GetEngine()).tweens.IsRunning(shake);
}

} // namespace reelbay
