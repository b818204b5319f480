#include "app/SceneContext.h"
#include "app/SceneParts.h"

namespace reelbay {

// The fish pools of the backgrounds are still empty: no creature lives in the sea yet.
bool BuildSeaLife(SceneContext& /*context*/, std::string& /*error*/) {
    return true;
}

} // namespace reelbay
