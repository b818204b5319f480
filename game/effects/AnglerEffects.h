#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/effects/EffectOwner.h"
#include "engine/math/Vec2.h"

namespace reelbay {

class SkeletonAnimator;
class SpriteRenderer;

// The angler's side of the catch, in motion: the rod tugs when something bites and bends
// while a shark, a whale or a turtle tows the boat, the screen shakes through the tow, and
// each fish that lands in the bucket bounces the bucket and pops a "+1" out of it. It also
// draws the fishing line, from the rod tip as drawn to the hook, so the line stays on the
// tip through a tug and on the creature through a tow (taut and a little thicker then).
//
// It runs after every rule of the frame (the rod has read its tip off the skeleton by then)
// and poses only the bear's "rod" and "bucket" bones; the animator poses the skeleton afresh
// in its next update, so the rules never see these poses.
class AnglerEffects : public Component {
public:
    static constexpr int kExecutionOrder = 1000;
    static constexpr float kTugSeconds = 0.45f;
    static constexpr float kBounceSeconds = 0.45f;
    static constexpr float kPopSeconds = 0.8f;

    AnglerEffects() { executionOrder = kExecutionOrder; }

    // Designer-set.
    ComponentRef<SkeletonAnimator> bear; // bones "rod", "anchor" (the tip) and "bucket"
    ObjectRef rope;                      // the rod's rope: its y-scale is the line's length
    ObjectRef hook;
    ComponentRef<SpriteRenderer> line; // hangs from its top along local -y, one unit long
    // Widths of the line's quad. Its picture fades out from the middle fifth to either side, so
    // its edges stay soft at any slant; the line looks about 0.6 of this width.
    float lineWidth = 0.04f;
    float tautWidth = 0.06f;
    ComponentRef<SpriteRenderer> plusOne; // the "+1" over the bucket; hidden between catches
    float shake = 0.045f;                 // world units the screen shakes by through a tow

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void PoseBones(float towing);
    void DrawLine(bool taut);
    void PopPlusOne();

    EffectOwner owner;
    EffectOwner popOwner; // the "+1"'s, started again by every catch
    bool hadFish = false;
    int lastCount = 0;
    float tug = 0.0f;    // 1 at the bite, ringing out to 0
    float bounce = 0.0f; // 1 as a fish lands, ringing out to 0
    float towing = 0.0f; // seconds into the current tow, 0 without one
};

} // namespace reelbay
