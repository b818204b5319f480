#include "app/ExitSignals.h"

#include <csignal>

namespace reelbay {

namespace {

constexpr int kExitSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// The one value a signal handler may safely write. A process has one set of signal
// dispositions, so this flag is process-wide by nature, not by choice.
volatile std::sig_atomic_t received = 0;

extern "C" void OnExitSignal(int signal) {
    received = signal;
}

} // namespace

void ExitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnExitSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the next one of the same signal takes its default action.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : kExitSignals) {
        // One the starter ignores stays ignored (nohup, a shell's background job).
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

int ExitSignals::Received() {
    return received;
}

std::string_view ExitSignals::Name(int signal) {
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    case SIGQUIT:
        return "SIGQUIT";
    default:
        return "a signal";
    }
}

} // namespace reelbay
