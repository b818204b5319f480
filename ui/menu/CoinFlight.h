#pragma once

#include "engine/effects/EffectOwner.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <vector>

namespace reelbay {

class Engine;
class UiElement;

// Coins that fly across a window: each is a coin image added to `layer` (an element that
// covers the screen from its top-left corner, so its layout pixels are the screen's), flies
// on an arc from one point to another on real time, a little later than the one before, and
// is taken away where it lands. `onLanded` runs as each coin lands, with its number (0 first).
class CoinFlight {
public:
    static constexpr float kCoinSize = 60.0f; // layout pixels
    static constexpr float kFlightSeconds = 0.55f;
    static constexpr float kStagger = 0.09f; // seconds between two coins' starts
    static constexpr int kMostCoins = 10;

    CoinFlight() = default;
    CoinFlight(const CoinFlight&) = delete;
    CoinFlight& operator=(const CoinFlight&) = delete;

    // `coins` coins (at most kMostCoins) from `from` to `to`, the first after `delay` seconds.
    void Fly(Engine& engine, UiElement* layer, Vec2 from, Vec2 to, int coins, float delay,
             std::function<void(int)> onLanded);
    // Takes every coin still in the air away at once.
    void Clear();
    int InFlight() const { return static_cast<int>(coins.size()); }

private:
    void Land(UiElement* coin);

    EffectOwner effects;
    UiElement* layer = nullptr;
    std::vector<UiElement*> coins;
};

} // namespace reelbay
