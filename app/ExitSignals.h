#pragma once

#include <string_view>

namespace reelbay {

// The signals that end a run from outside: SIGTERM (a system shutting down, a test's
// terminate), SIGINT (Ctrl-C), SIGHUP (the terminal closed) and SIGQUIT. Once installed, each
// only raises a flag that the main loop reads between frames, so the game stops stepping and
// saves on the main thread, as when the window closes. A second one of the same signal ends
// the process the usual way (the handler goes back to the default once it has run), so a run
// stuck on its way out can still be stopped. SIGPIPE is ignored: a reader that goes away
// ends the state lines, not the game. A signal that was ignored when the game started (nohup,
// a shell's background job) stays ignored.
class ExitSignals {
public:
    // Call once, early in main: before SDL starts, which then leaves these handlers alone.
    static void Install();
    // The signal that asked the run to end, 0 while none has.
    static int Received();
    // "SIGTERM" and the like, for the log.
    static std::string_view Name(int signal);
};

} // namespace reelbay
