#include "ui/framework/DocumentTexts.h"

#include "engine/ui/UiDocument.h"
#include "game/state/LanguageSetting.h"

namespace reelbay {

void DocumentTexts::OnEventRaised() {
    Apply();
    retext.Invoke();
    GameEventListener::OnEventRaised();
}

void DocumentTexts::OnEnable() {
    GameEventListener::OnEnable();
    Apply(); // the code's own texts are set as their windows start
}

void DocumentTexts::Apply() {
    if (uiDocument && language)
        uiDocument->Layout().ApplyTexts(language->Texts());
}

} // namespace reelbay
