#pragma once

#include <string>

namespace reelbay {

class DocumentTexts;
class LanguageSetting;
class SceneObject;
class UiDocument;
class UiLayout;
struct SceneContext;

// The parts of the scene assembly, each in its own file, called by GameScene in this order.
// A part that can find its designer data broken returns false with one line in `error`.

// The string tables of data/strings and the language setting over them (before everything
// that shows a text). English must load; another table that is broken is left out with a log line.
bool LoadLanguages(SceneContext& context, std::string& error);
// Every text key of a layout (loaded from `file`) names a text of English's table.
bool CheckTextKeys(const SceneContext& context, UiLayout& layout, const std::string& file,
                   std::string& error);
// Keeps a document in the player's language (see DocumentTexts).
DocumentTexts& AddDocumentTexts(SceneObject& object, UiDocument& document, const LanguageSetting& language);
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
