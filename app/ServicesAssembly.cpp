#include "app/SceneContext.h"
#include "app/SceneParts.h"
#include "engine/core/Engine.h"
#include "services/analytics/AnalyticsController.h"

namespace reelbay {

bool BuildAdsAndAnalytics(SceneContext& context, SceneObject& root, std::string& /*error*/) {
    context.engine.CreateObject("Analytics", &root).AddComponent<AnalyticsController>();
    return true;
}

} // namespace reelbay
