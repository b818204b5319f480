#include "app/SceneContext.h"
#include "app/SceneParts.h"

namespace reelbay {

// Nothing listens to the sound channels yet, so the game is silent.
bool BuildAudio(SceneContext& /*context*/, SceneObject& /*root*/, std::string& /*error*/) {
    return true;
}

} // namespace reelbay
