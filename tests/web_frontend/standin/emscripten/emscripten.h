#pragma once

// A stand-in for emscripten.h on the host (see html5.h beside it).
#include <emscripten/html5.h>

#define EMSCRIPTEN_KEEPALIVE
