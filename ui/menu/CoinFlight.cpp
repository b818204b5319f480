/*
 * Animates a burst of coin images from one point to another. Fly creates the elements and gives
 * each its own staggered tween; when a tween finishes, Land removes that coin and the caller is
 * told. The coins list holds the elements still in flight, and Clear empties it early.
 */
#include "ui/menu/CoinFlight.h"

#include "engine/core/Engine.h"
#include "engine/effects/Effects.h"
#include "engine/ui/UiElement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace reelbay {

void CoinFlight::Fly(Engine& engine, UiElement* target, Vec2 from, Vec2 to, int count, float delay,
                     std::function<void(int)> onLanded) {
    if (!target || count <= 0)
        return;
    // Land and Clear remove coins from the current layer, so coins on another layer must go before
    // it is replaced. On the same layer, new coins join those in flight.
    if (layer != target)
        Clear();
    layer = target;
    Tweens& tweens = Effects::Of(engine).tweens;
    count = std::min(count, kMostCoins);
    const Vec2 travel = to - from;
    // Up and over: the arc's height grows with the distance.
    const float arc = std::min(220.0f, 0.35f * travel.Length());
    for (int i = 0; i < count; ++i) {
        UiElement& coin = layer->Add<UiElement>("FlyingCoin", UiElementType::Image);
        coin.SetPosition(UiPosition::Absolute);
        coin.SetLeft(UiLength::Px(from.x - 0.5f * kCoinSize));
        coin.SetTop(UiLength::Px(from.y - 0.5f * kCoinSize));
        coin.SetWidth(UiLength::Px(kCoinSize));
        coin.SetHeight(UiLength::Px(kCoinSize));
        coin.SetBackgroundImage("ui_coin");
        coin.SetOpacity(0.0f); // shown when its flight starts
        coins.push_back(&coin);
        UiElement* flying = &coin;
        // A little spread, so the coins read as a stream rather than one coin.
        const float side = (static_cast<float>(i % 3) - 1.0f) * 26.0f;
        // Successive coins bow sideways by -26, 0 and 26, then repeat; with no delay, the third
        // starts at 0.18 s.
        tweens.Start(
            effects,
            {.duration = kFlightSeconds,
             .ease = Ease::InOutQuad,
             .delay = delay + kStagger * static_cast<float>(i),
             .clock = EffectClock::Real},
            [flying, travel, arc, side](float k) {
                // Lift is 0 at both ends and 1 halfway, so arc and spread vanish on landing and
                // the coin ends at the target.
                const float lift = std::sin(k * std::numbers::pi_v<float>);
                flying->SetOpacity(1.0f);
                flying->SetTranslate(UiLength::Px(travel.x * k + side * lift),
                                     UiLength::Px(travel.y * k - arc * lift));
                // The scale runs from 1 through 1.125 halfway to 0.75 at the end.
                const float s = 1.0f + 0.25f * lift - 0.25f * k;
                flying->SetScale({s, s});
            },
            [this, flying, i, onLanded] {
                // The coin is removed first, so InFlight no longer counts it when onLanded runs.
                Land(flying);
                if (onLanded)
                    onLanded(i);
            });
    }
}

void CoinFlight::Land(UiElement* coin) {
    auto found = std::find(coins.begin(), coins.end(), coin);
    if (found == coins.end())
        return;
    coins.erase(found);
    if (layer)
        layer->RemoveChild(*coin);
}

void CoinFlight::Clear() {
    // Released before the elements are removed, because the tween callbacks hold raw pointers to
    // the coins.
    effects.Release();
    if (layer)
        for (UiElement* coin : coins)
            layer->RemoveChild(*coin);
    coins.clear();
}

} // namespace reelbay
