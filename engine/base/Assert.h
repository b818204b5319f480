#pragma once

#include <string_view>

namespace reelbay {

// Programmer errors: a link the designer forgot, a broken invariant, a gone handle used.
// REELBAY_ASSERT(cond, msg) checks `cond`. Debug and test builds stop at once with
// "file:line: msg (cond)" on stderr, so the mistake is found where it is made. A release build
// writes that line to the log and goes on: a player's game is better off limping past a slip
// than ending it, and the checks are compares, cheap enough to keep in a release build.
// `msg` is anything a std::string_view takes.
#ifndef NDEBUG
#define REELBAY_ASSERT(cond, msg)                                                                            \
    ((cond) ? static_cast<void>(0) : ::reelbay::AssertFailed(__FILE__, __LINE__, #cond, (msg)))
#else
#define REELBAY_ASSERT(cond, msg)                                                                            \
    ((cond) ? static_cast<void>(0) : ::reelbay::AssertLogged(__FILE__, __LINE__, #cond, (msg)))
#endif

// Stops the program after writing the failed check; what REELBAY_ASSERT calls in debug builds.
[[noreturn]] void AssertFailed(const char* file, int line, const char* condition, std::string_view message);
// Logs the failed check as an error and returns; what REELBAY_ASSERT calls in release builds.
void AssertLogged(const char* file, int line, const char* condition, std::string_view message);

} // namespace reelbay
