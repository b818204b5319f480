#pragma once

#include "engine/audio/SoundClip.h"
#include "game/shop/ShopItem.h"

#include <string>
#include <vector>

namespace reelbay {

class SkeletonData;
class Skin;

// A playable bear: everything that differs between characters in play and on screen, and
// its skins in shop order.
class Character : public ShopItem {
public:
    Character() = default;

    // Designer-set.
    SkeletonData* userInterfaceSkeletonDataAsset = nullptr; // the bear on the result panel
    std::string userInterfaceWinAnimationName;
    std::string userInterfaceLoseAnimationName;
    std::vector<Skin*> skins;
    std::string selectLevelSprite;       // art name of the bear walking on the level map
    SoundClipPtr jellyfishAudio;         // pulling out a jellyfish or an octopus
    SoundClipPtr sharkAudio;             // a creature starts dragging the boat
    SoundClipPtr selectAudio;            // with the happy animation
    SoundClipPtr loseAudio;              // result panel, level lost
    SoundClipPtr winAudio;               // result panel, level won
    float boatSpeed = 0.01f;             // world units per frame at time scale 1 (60 frames a second)
    float speedMultiplierWhale = 100.0f; // factor on boatSpeed, per second, while dragged
    float minHorBorder = -0.6f;          // left turning border, a multiple of W
    float maxHorBorder = 0.6f;           // right turning border, a multiple of W
    float changeHorTimer = 4.0f;         // seconds between random direction picks
    std::string analyticsParameterCharacterName;

    // Asset names the scene assembly resolves into the pointers above.
    std::string userInterfaceSkeletonDataName;
    std::string jellyfishAudioName;
    std::string sharkAudioName;
    std::string selectAudioName;
    std::string loseAudioName;
    std::string winAudioName;

    SkeletonData* UserInterfaceSkeletonDataAsset() const { return userInterfaceSkeletonDataAsset; }
    const std::string& UserInterfaceWinAnimationName() const { return userInterfaceWinAnimationName; }
    const std::string& UserInterfaceLoseAnimationName() const { return userInterfaceLoseAnimationName; }
    const std::vector<Skin*>& Skins() const { return skins; }
    const std::string& SelectLevelSprite() const { return selectLevelSprite; }
    const SoundClipPtr& JellyfishAudio() const { return jellyfishAudio; }
    const SoundClipPtr& SharkAudio() const { return sharkAudio; }
    const SoundClipPtr& SelectAudio() const { return selectAudio; }
    const SoundClipPtr& LoseAudio() const { return loseAudio; }
    const SoundClipPtr& WinAudio() const { return winAudio; }
    float BoatSpeed() const { return boatSpeed; }
    float SpeedMultiplierWhale() const { return speedMultiplierWhale; }
    float MinHorBorder() const { return minHorBorder; }
    float MaxHorBorder() const { return maxHorBorder; }
    float ChangeHorTimer() const { return changeHorTimer; }
    const std::string& AnalyticsParameterCharacterName() const { return analyticsParameterCharacterName; }

    // The first Selected skin; null only if the store broke the selection and nothing has
    // restored it yet.
    Skin* SelectedSkin() const;
};

} // namespace reelbay
