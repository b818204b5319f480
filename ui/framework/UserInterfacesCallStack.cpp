#include "ui/framework/UserInterfacesCallStack.h"

#include "ui/framework/UserInterface.h"

namespace reelbay {

void UserInterfacesCallStack::PushUserInterface(UserInterface* userInterface) {
    if (userInterface)
        callStack.push_back(userInterface);
}

void UserInterfacesCallStack::PopUserInterface() {
    if (!callStack.empty())
        callStack.pop_back();
}

void UserInterfacesCallStack::ShowTopUserInterface() {
    if (UserInterface* top = Top())
        top->Show();
}

void UserInterfacesCallStack::HideTopUserInterface() {
    if (UserInterface* top = Top())
        top->Hide();
}

void UserInterfacesCallStack::BackToPreviousUserInterface() {
    HideTopUserInterface();
    PopUserInterface();
    ShowTopUserInterface();
    PopUserInterface();
}

} // namespace reelbay
