#include "game/state/SaveObject.h"

#include "engine/base/Log.h"
#include "game/state/Save.h"

namespace reelbay {

void SaveObject::LevelUpUnique() {
    levelUpUniqueCount += 1;
    if (Save* save = Save::Instance())
        save->RewriteSave();
    else
        Log::Error("SaveObject: no Save in the scene, levelUpUniqueCount {} is not stored",
                   levelUpUniqueCount);
}

} // namespace reelbay
