/*
 * Passes the scroll block straight to the scroller, which Awake requires to be set, while the
 * other calls only raise flags in the shared map state for the map's components to pick up.
 */
#include "ui/levelmap/LevelMap.h"

#include "game/session/MapState.h"
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"

namespace reelbay {

void LevelMap::Awake() {
    Require(selectLevelHorizontalScrolling, "selectLevelHorizontalScrolling");
}

void LevelMap::SetScrollingBlocked(bool blocked) {
    selectLevelHorizontalScrolling->SetIsBlocked(blocked);
}

void LevelMap::RefreshStars() {
    MapOf(GetEngine()).isLevelUpdated = true;
}

void LevelMap::PlaceBearAtMaxLevel() {
    MapOf(GetEngine()).updateBear = true;
}

void LevelMap::SailBearToNewLevel() {
    MapOf(GetEngine()).isMoving = true;
}

} // namespace reelbay
