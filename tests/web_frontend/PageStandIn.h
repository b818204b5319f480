#pragma once

// The page around the browser's frontend, on the host: the html5.h callbacks the frontend set,
// fired as the browser would, and the calls it made to the page's script (WebPage.h).
#include <emscripten/html5.h>
#include <string>
#include <vector>

namespace reelbay::page {

// Forgets every callback and call (before each test).
void Reset();
// The page's script calls so far, one name each ("sync", "keep_storage", "audio_pause 1", ...).
const std::vector<std::string>& Calls();
int CountOf(const std::string& call);

// The browser's events, delivered to the callbacks the frontend set; what they returned.
EM_BOOL Touch(int type, int identifier, int x, int y);
EM_BOOL Mouse(int type, int x, int y, unsigned short button = 0);
EM_BOOL Key(int type, const char* key, bool repeat = false);
EM_BOOL Visibility(bool hidden);
EM_BOOL Blur();
EM_BOOL ContextLost();
EM_BOOL ContextRestored();

} // namespace reelbay::page
