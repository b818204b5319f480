#pragma once

#include "game/sealife/SeaLifeCatalogue.h"

#include <string>
#include <utility>
#include <vector>

namespace reelbay {

class GameScene;
class SkeletonData;

// The pictures a level is going to draw, known before it loads, so that a frontend can
// rasterise them during the fade into it: the level's backdrops, the skeletons of its pool's
// swimmers, and what the scene already holds (the angler, the hook, the HUD, the windows) at
// the size it has now. Each comes with its longer side in design pixels (the 720 x 1280 screen).
class LevelArtForecast {
public:
    using Pictures = std::vector<std::pair<std::string, float>>;

    explicit LevelArtForecast(const GameScene& scene);

    // At the first call and whenever a fade has started since the last one: the pictures of
    // the level the session is heading for (the one the map shows at start-up). Empty
    // otherwise, so it can be asked every frame.
    Pictures Next();
    // The pictures of `level`.
    Pictures Of(int level) const;

private:
    void AddSkeleton(std::string_view name, Pictures& out) const;
    void AddSkeleton(const SkeletonData* skeleton, float scale, Pictures& out) const;
    void AddScene(Pictures& out) const;

    const GameScene& scene;
    SeaLifeCatalogue sealife;
    Pictures effects; // in world units
    bool asked = false;
    bool fading = false;
};

} // namespace reelbay
