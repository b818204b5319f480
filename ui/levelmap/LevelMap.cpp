#include "ui/levelmap/LevelMap.h"

#include "ui/levelmap/SelectLevelBear.h"
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"
#include "ui/levelmap/SelectLevelStars.h"

namespace reelbay {

void LevelMap::SetScrollingBlocked(bool blocked) {
    selectLevelHorizontalScrolling->SetIsBlocked(blocked);
}

void LevelMap::RefreshStars() {
    SelectLevelStars::isLevelUpdated = true;
}

void LevelMap::PlaceBearAtMaxLevel() {
    SelectLevelBear::updateBear = true;
}

void LevelMap::SailBearToNewLevel() {
    SelectLevelBear::isMoving = true;
}

} // namespace reelbay
