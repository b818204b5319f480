/*
 * Builds a reward chest on the level map from sprites and runs it: a count of stars still to earn,
 * a breathing motion once it can be opened, and a tap that either opens or refuses it. StarChests
 * holds the truth about what is reached, opened and paid; Dress copies that state into the
 * sprites, and Update calls it again when a revision number has changed. Open and Refuse add short
 * animations on the real clock. While the lid is opening, Dress leaves lid and colours alone, and
 * the end of the reward's fade calls it once more to settle them.
 */
#include "ui/levelmap/StarChest.h"

#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/Effects.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/shop/StarChests.h"
#include "game/state/LevelStars.h"
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"
#include "ui/levelmap/SelectStar.h"

#include <cmath>
#include <numbers>

namespace reelbay {

namespace {

// Body and lid share the width 0.62, and the hinge's x of -0.31 is half of it.
constexpr Vec2 kBodySize{0.62f, 0.43f};
constexpr Vec2 kLidSize{0.62f, 0.29f};
// The lid's hinge, at the back of the body's top, where the lid's lower left corner sits.
constexpr Vec3 kLidHinge{-0.31f, 0.13f, 0.0f};
constexpr float kLidOpenAngle = 35.0f; // degrees, tipped up on the hinge
constexpr float kLidOpenLift = 0.03f;
// The step is slightly less than the digit width, so neighbouring digits overlap by 0.01.
constexpr float kDigitWidth = 0.12f, kDigitHeight = 0.2f, kDigitStep = 0.11f, kCountBelow = -0.34f;
constexpr float kCountStarSize = 0.2f;
constexpr Rgba kOpenedTint{0.82f, 0.82f, 0.86f, 1.0f};

SpriteRenderer& AddSprite(Engine& engine, SceneObject& parent, const std::string& name,
                          const std::string& image, Vec2 size, int order) {
    auto& sprite = engine.CreateObject(name, &parent).AddComponent<SpriteRenderer>();
    sprite.image = image;
    sprite.size = size;
    sprite.SetSortingOrder(order);
    return sprite;
}

} // namespace

// Face, count, reward and collider are siblings under the chest object, and only the face breathes
// and rocks, so the count stays still and the tap area keeps its size. Sorting orders stack the
// body at 2, the lid at 3, the count at 4 and the reward at 6.
StarChest& StarChest::AddTo(Engine& engine, SceneObject& parent, Vec3 at, int chest) {
    SceneObject& object = engine.CreateObject("StarChest" + std::to_string(chest), &parent);
    object.SetLocalPosition(at);
    auto& c = object.AddComponent<StarChest>();
    c.chest = chest;
    c.face = &engine.CreateObject("ChestFace", &object);
    c.bodySprite = &c.face->AddComponent<SpriteRenderer>();
    c.bodySprite->image = "map_chest_base";
    c.bodySprite->size = kBodySize;
    c.bodySprite->SetSortingOrder(2);
    c.lid = &engine.CreateObject("ChestLid", c.face.Get());
    c.lid->SetLocalPosition(kLidHinge);
    c.lidSprite = &c.lid->AddComponent<SpriteRenderer>();
    c.lidSprite->image = "map_chest_lid";
    c.lidSprite->size = kLidSize;
    // The pivot is the lower left corner, so a rotation of the lid object turns the picture about
    // the hinge.
    c.lidSprite->pivot = {0.0f, 0.0f};
    c.lidSprite->SetSortingOrder(3);
    for (size_t i = 0; i < kDigits; ++i)
        c.digits[i] = &AddSprite(engine, object, "ChestDigit" + std::to_string(i + 1), "map_digit_0",
                                 {kDigitWidth, kDigitHeight}, 4);
    c.countStar =
        &AddSprite(engine, object, "ChestCountStar", "ui_star", {kCountStarSize, kCountStarSize}, 4);
    c.reward = &engine.CreateObject("ChestReward", &object);
    c.rewardSprite = &c.reward->AddComponent<SpriteRenderer>();
    c.rewardSprite->size = {0.5f, 0.5f};
    c.rewardSprite->SetSortingOrder(6);
    c.rewardSprite->SetEnabled(false);
    c.collider = &object.AddComponent<BoxCollider>();
    c.collider->size = {0.7f, 0.7f}; // a finger's width on a phone
    return c;
}

// Without starChests the chest takes no taps, which lets OnPointerUpAsButton and Open use the
// pointer unchecked after this test.
bool StarChest::TakesTaps() const {
    if (!IsActiveAndEnabled() || !starChests || starChests->IsOpened(chest) || IsOpening())
        return false;
    return SelectStar::MapTakesTaps(GetEngine(), selectLevelHorizontalScrolling.Get());
}

bool StarChest::IsOpening() const {
    return Effects::Of(GetEngine()).tweens.IsRunning(opening);
}

// Only the parts that are used unchecked are required. starChests, levelStars, the scroller and
// the sound event may be absent and are tested where they are used.
void StarChest::Awake() {
    Require(face, "face");
    Require(lid, "lid");
    Require(bodySprite, "bodySprite");
    Require(lidSprite, "lidSprite");
    for (const ComponentRef<SpriteRenderer>& digit : digits)
        Require(digit, "digits");
    Require(countStar, "countStar");
    Require(reward, "reward");
    Require(rewardSprite, "rewardSprite");
}

void StarChest::Start() {
    Dress();
}

// Comparing two revision numbers keeps the per-frame cost small; the sprites are rewritten only
// after a change.
void StarChest::Update() {
    if (levelStars && starChests &&
        (levelStars->Revision() != shownStars || starChests->Revision() != shownChests))
        Dress();
}

void StarChest::Dress() {
    if (!starChests)
        return;
    // Stored before the early return below, so a change during the opening does not make Update
    // call Dress every frame.
    shownStars = levelStars ? levelStars->Revision() : 0;
    shownChests = starChests->Revision();
    const bool opened = starChests->IsOpened(chest);
    const int toGo = starChests->StarsToGo(chest);
    // The count: the stars still to earn, then a star, centred under the chest.
    const std::string number = toGo > 0 && !opened ? std::to_string(toGo) : std::string();
    // For "12" the width is 2 * 0.11 + 0.2 = 0.42, so the digits' centres are at -0.155 and -0.045
    // and the star's at 0.11, and the row spans -0.21 to 0.21.
    const float width = kDigitStep * static_cast<float>(number.size()) + kCountStarSize;
    float x = -width * 0.5f + kDigitStep * 0.5f;
    for (size_t i = 0; i < kDigits; ++i) {
        const bool shown = i < number.size();
        digits[i]->SetEnabled(shown);
        if (!shown)
            continue;
        digits[i]->image = std::string("map_digit_") + number[i];
        digits[i]->Object().SetLocalPosition({x, kCountBelow, 0.0f});
        x += kDigitStep;
    }
    countStar->SetEnabled(!number.empty());
    countStar->Object().SetLocalPosition({x - kDigitStep * 0.5f + kCountStarSize * 0.5f, kCountBelow, 0.0f});

    Tweens& tweens = Effects::Of(GetEngine()).tweens;
    // The running tween owns the lid now; setting it here would snap it fully open.
    if (IsOpening())
        return;
    SetLidOpen(opened ? 1.0f : 0.0f);
    bodySprite->color = opened ? kOpenedTint : Rgba{1, 1, 1, 1};
    lidSprite->color = bodySprite->color;
    const bool ready = toGo == 0 && !opened;
    if (ready && !tweens.IsRunning(bob)) {
        // A reached chest breathes until it is opened.
        bob = tweens.Scale(effects, *face, {1, 1, 1}, {1.08f, 1.08f, 1},
                           {.duration = 0.6f,
                            .ease = Ease::InOutQuad,
                            .repeat = -1,
                            .yoyo = true,
                            .clock = EffectClock::Real});
    } else if (!ready && tweens.IsRunning(bob)) {
        tweens.Cancel(bob);
        // Put back by hand, so the face stands at full size whatever point the breath had reached.
        face->SetLocalScale({1, 1, 1});
    }
}

// k runs from 0 for shut to 1 for open, where the lid is turned 35 degrees and its hinge raised
// from 0.13 to 0.16. OutBack carries k past 1 for a moment, so the lid swings a little too far and
// returns.
void StarChest::SetLidOpen(float k) {
    lid->SetLocalPosition({kLidHinge.x, kLidHinge.y + kLidOpenLift * k, 0.0f});
    lid->SetLocalEulerAngles({0.0f, 0.0f, kLidOpenAngle * k});
}

void StarChest::OnPointerUpAsButton() {
    // As on a star: a drag of the map released over the chest is no tap.
    const SelectLevelHorizontalScrolling* scroller = selectLevelHorizontalScrolling.Get();
    if ((scroller && scroller->IsMovedSinceScrollingBegin()) || !TakesTaps())
        return;
    if (starChests->IsReached(chest))
        Open();
    else
        Refuse();
}

void StarChest::Open() {
    // The reward is fetched before any effect starts, so the animation only depicts it; an empty
    // reward ends here without sound or motion.
    const StarChests::Reward paid = starChests->Open(chest);
    if (!paid.outfit && paid.coins == 0)
        return;
    if (audioPlaySoundGameEvent && openSound)
        audioPlaySoundGameEvent->Raise(openSound);
    Effects& fx = Effects::Of(GetEngine());
    Tweens& tweens = fx.tweens;
    // Dress returns early while the lid is opening and would not stop the breathing, so it is
    // stopped here.
    tweens.Cancel(bob);
    face->SetLocalScale({1, 1, 1});
    // A burst is a flash of sparks: reduced motion keeps the lid and the reward, not the sparks.
    if (!tweens.Gentle()) {
        const Vec3 at = Object().Position();
        fx.particles.Burst(burstEffect, {at.x, at.y + 0.15f});
    }
    opening = tweens.Start(effects, {.duration = 0.35f, .ease = Ease::OutBack, .clock = EffectClock::Real},
                           [this](float k) { SetLidOpen(k); });
    // A reward with an outfit shows the outfit's picture, even if it holds coins too.
    rewardSprite->image = paid.outfit ? paid.outfitPicture : coinsPicture;
    rewardSprite->SetEnabled(true);
    rewardSprite->color = {1, 1, 1, 1};
    const TweenSpec rise{.duration = 0.7f, .ease = Ease::OutBack, .clock = EffectClock::Real};
    tweens.Position(effects, *reward, {0, 0.05f, 0}, {0, 0.95f, 0}, rise);
    tweens.Scale(effects, *reward, {0.3f, 0.3f, 1}, {1.2f, 1.2f, 1}, rise);
    // The fade waits 0.75 s, just past the 0.7 s rise, and ends at 1.1 s, long after the lid's
    // 0.35 s.
    tweens.SpriteColor(effects, *rewardSprite, {1, 1, 1, 1}, {1, 1, 1, 0},
                       {.duration = 0.35f, .ease = Ease::InQuad, .delay = 0.75f, .clock = EffectClock::Real},
                       [this] {
                           rewardSprite->SetEnabled(false);
                           // The lid tween is over by now, so this call gets past the early return
                           // and applies the opened tint.
                           Dress();
                       });
}

void StarChest::Refuse() {
    if (audioPlaySoundGameEvent && refuseSound)
        audioPlaySoundGameEvent->Raise(refuseSound);
    Tweens& tweens = Effects::Of(GetEngine()).tweens;
    // A second tap during the rocking repeats the sound but lets the motion finish.
    if (tweens.IsRunning(wobble))
        return;
    // The lid stays shut: the chest rocks a little, side to side, and settles.
    wobble = tweens.Start(
        effects, {.duration = 0.35f, .ease = Ease::Linear, .clock = EffectClock::Real}, [this](float k) {
            // The swing peaks near 7, -5, 3 and -1 degrees at k = 1/8, 3/8, 5/8 and 7/8, and is
            // zero at k = 1, so nothing has to be reset afterwards.
            const float swing = 8.0f * (1.0f - k) * std::sin(k * 4.0f * std::numbers::pi_v<float>);
            face->SetLocalEulerAngles({0.0f, 0.0f, swing});
        });
}

} // namespace reelbay
