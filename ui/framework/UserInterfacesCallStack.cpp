/*
 * Keeps the open windows as a list whose back is the top, and moves between them by pairing each
 * window's own Show() and Hide() with pushes and pops.
 */
#include "ui/framework/UserInterfacesCallStack.h"

#include "ui/framework/UserInterface.h"

namespace reelbay {

void UserInterfacesCallStack::PushUserInterface(UserInterface* userInterface) {
    if (userInterface)
        callStack.push_back(userInterface);
}

UserInterface* UserInterfacesCallStack::Top() const {
    return callStack.empty() ? nullptr : callStack.back().Get();
}

std::vector<UserInterface*> UserInterfacesCallStack::Entries() const {
    // The list is built anew for each call, so showing or hiding windows while walking it does not
    // disturb the walk.
    std::vector<UserInterface*> entries;
    for (const ComponentRef<UserInterface>& entry : callStack)
        entries.push_back(entry.Get());
    return entries;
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

// From [A, B]: B is hidden and popped, A's Show() pushes it again to give [A, A], and the last pop
// leaves [A]. This relies on A pushing itself inside Show(); a later push would let that pop take
// A's only entry. From [A] alone the stack ends empty.
void UserInterfacesCallStack::BackToPreviousUserInterface() {
    HideTopUserInterface();
    PopUserInterface();
    ShowTopUserInterface();
    PopUserInterface();
}

} // namespace reelbay
