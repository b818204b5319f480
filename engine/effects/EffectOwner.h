#pragma once

#include <vector>

namespace reelbay {

class Tweens;
class Particles;

// Who a tween or a particle emitter belongs to. Keep one as a member of the component that
// starts them: when the component goes, the owner's destructor cancels its tweens and stops
// its emitters (particles already flying finish their life). Not copyable or movable, since
// the systems know it by address. It may outlive the engine: the systems let go of it first.
class EffectOwner {
public:
    EffectOwner() = default;
    EffectOwner(const EffectOwner&) = delete;
    EffectOwner& operator=(const EffectOwner&) = delete;
    ~EffectOwner() { Release(); }

    // Cancels every tween and stops every emitter of this owner now.
    void Release();

private:
    friend class Tweens;
    friend class Particles;
    Tweens* tweens = nullptr;
    Particles* particles = nullptr;
};

} // namespace reelbay
