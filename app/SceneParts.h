#pragma once

#include <string>

namespace reelbay {

class SceneObject;
struct SceneContext;

// The parts of the scene assembly, each in its own file, called by GameScene in this order.
// A part that can find its designer data broken returns false with one line in `error`.

// The services: analytics with its backends, the ad service and its consent dialogue.
bool BuildAdsAndAnalytics(SceneContext& context, SceneObject& root, std::string& error);
// The audio controller and the listeners that connect the sound channels to it.
bool BuildAudio(SceneContext& context, SceneObject& root, std::string& error);
// The level map: its backdrop, the map root with the scroller, the map bear and the stars.
bool BuildMap(SceneContext& context, SceneObject& root, std::string& error);
// The play screen: the background holder and the play root, with the angler and sea life.
bool BuildPlayScreen(SceneContext& context, SceneObject& root, std::string& error);
// The angler under the play root: bear, rod, rope and hook.
bool BuildAngler(SceneContext& context, SceneObject& play, std::string& error);
// The sea life of every level: fills the fish pools of the backgrounds.
bool BuildSeaLife(SceneContext& context, std::string& error);
// The fish album's data and its record of catches (before the scene's objects: the windows
// and the play screen point at it).
bool LoadAlbum(SceneContext& context, std::string& error);
// The component that puts the play screen's catches into the album.
void BuildCatchRecorder(SceneContext& context, SceneObject& root);
// The windows over everything, and the window start-up.
bool BuildWindows(SceneContext& context, SceneObject& root, std::string& error);

} // namespace reelbay
