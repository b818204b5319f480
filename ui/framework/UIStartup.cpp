#include "ui/framework/UIStartup.h"

#include "engine/base/Log.h"
#include "ui/framework/UserInterface.h"
#include "ui/framework/UserInterfacesCallStack.h"

namespace reelbay {

void UIStartup::Start() {
    if (activeUserInterfacesCallStack)
        activeUserInterfacesCallStack->Reset();
    else
        Log::Error("UIStartup: activeUserInterfacesCallStack is not set");

    struct Entry {
        const char* field;
        ComponentRef<UserInterface> window;
    };
    for (const Entry& e :
         {Entry{"mainMenuUI", mainMenuUI}, Entry{"shopUI", shopUI}, Entry{"donateUI", donateUI},
          Entry{"gameUI", gameUI}, Entry{"leaveGameUI", leaveGameUI}, Entry{"settingsUI", settingsUI}}) {
        if (e.window)
            e.window->Hide();
        else
            Log::Error("UIStartup: {} is not set", e.field);
    }
}

} // namespace reelbay
