/*
 * Joins place, message and condition into one line, which either goes to stderr before an abort or
 * into the error log before returning.
 */
#include "engine/base/Assert.h"

#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace reelbay {

namespace {

std::string Describe(const char* file, int line, const char* condition, std::string_view message) {
    return std::string(file) + ":" + std::to_string(line) + ": " + std::string(message) + " (" + condition +
           ")";
}

} // namespace

void AssertFailed(const char* file, int line, const char* condition, std::string_view message) {
    std::fprintf(stderr, "%s\n", Describe(file, line, condition, message).c_str());
    std::fflush(stderr);
    std::abort();
}

void AssertLogged(const char* file, int line, const char* condition, std::string_view message) {
    // Passed as an argument, not as the format, so braces in the condition stay plain text.
    Log::Error("{}", Describe(file, line, condition, message));
}

} // namespace reelbay
