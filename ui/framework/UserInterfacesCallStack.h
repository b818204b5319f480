#pragma once

#include "engine/core/ComponentRef.h"
#include "engine/core/DataAsset.h"

#include <cstddef>
#include <vector>

namespace reelbay {

class UserInterface;

// The windows that are open, last opened on top. Shared by every window, UIStartup and
// GameState; lives for the whole process and is emptied only by Reset().
//
//   open B over A:   HideTopUserInterface(); B.Show()                        -> ..., A, B
//   back from B:     HideTopUserInterface(); PopUserInterface();
//                    ShowTopUserInterface(); PopUserInterface()              -> ..., A
//                    (A pushes itself again when shown; the second pop drops that copy)
//   leave a window:  HideTopUserInterface(); PopUserInterface()
class UserInterfacesCallStack : public DataAsset {
public:
    bool IsEmpty() const { return callStack.empty(); }
    size_t Count() const { return callStack.size(); }
    // The top window, or nullptr on an empty stack.
    UserInterface* Top() const;
    // Bottom first.
    std::vector<UserInterface*> Entries() const;

    // A null reference is ignored.
    void PushUserInterface(UserInterface* userInterface);
    // The three below do nothing on an empty stack.
    void PopUserInterface();
    void ShowTopUserInterface();
    void HideTopUserInterface();
    // Back from the top window to the one under it: the "back from B" calls above.
    void BackToPreviousUserInterface();
    void Reset() { callStack.clear(); }

private:
    std::vector<ComponentRef<UserInterface>> callStack; // bottom first
};

} // namespace reelbay
