/*
 * Raises the counter in memory first, then has it stored.
 */
#include "game/state/SaveObject.h"

#include "engine/base/Log.h"
#include "game/state/Save.h"

namespace reelbay {

void SaveObject::LevelUpUnique(const Engine& engine) {
    levelUpUniqueCount += 1;
    // RewriteSave writes that Save's own saveObject, so the new count is stored only if this
    // object is it.
    if (Save* save = Save::Instance(engine))
        save->RewriteSave();
    else
        Log::Error("SaveObject: no Save in the scene, levelUpUniqueCount {} is not stored",
                   levelUpUniqueCount);
}

} // namespace reelbay
