#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"

#include <vector>

namespace reelbay {

class BackFish;
class SceneObject;
class Template;

// Builds the background of each level, and with it the level's fish pool. It sits on the
// play screen's background holder, which is switched off and on at every level start, so
// the choice runs each time it becomes active.
class BackgroundGameController : public Component {
public:
    enum class BackSpawnEnum : int {
        RandomBack = 0,   // by level: fixed for levels 1 to 25, random from 26 on
        SetIndexBack = 1, // always the designer's currentIndexBack
    };

    static constexpr int kFixedLevels = 25;
    static constexpr int kMaxRandomDraws = 100;

    // Entry i is the background of level i + 1 for levels 1 to 25, and every entry is a
    // candidate for the random levels. Each template's root carries a BackFish.
    std::vector<const Template*> backgrounds;
    // Entry i: the index in `backgrounds` that level i + 1 is designed to play, or -1 for the
    // rule above. Only RandomBack looks at it.
    std::vector<int> designedBackgrounds;
    BackSpawnEnum backSpawn = BackSpawnEnum::RandomBack;
    // Carried over from level to level: a random level never repeats the previous one.
    int currentIndexBack = 0;
    int lastIndexBack = 0;
    ComponentRef<BackFish> lastBack;
    ObjectRef parentToBack;

protected:
    void OnEnable() override;

private:
    void ChooseIndex();
};

} // namespace reelbay
