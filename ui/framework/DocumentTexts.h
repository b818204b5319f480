#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/ComponentRef.h"
#include "game/events/GameEventListener.h"

namespace reelbay {

class LanguageSetting;
class UiDocument;

// Shows a document in the player's language: when it becomes active and whenever the language
// changes, every label with a text key takes that key's text. On a change `retext` runs too,
// for the texts the code sets (each window sets its own again; at the start they set them
// themselves).
class DocumentTexts : public GameEventListener {
public:
    // Designer-set (and `gameEvent`: the language's change event).
    ComponentRef<UiDocument> uiDocument;
    const LanguageSetting* language = nullptr;
    CallbackList<> retext;

    void OnEventRaised() override;

protected:
    void OnEnable() override;

private:
    void Apply();
};

} // namespace reelbay
