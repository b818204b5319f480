/*
 * Lets the browser's frontend compile and link on the host by declaring the event numbers, event
 * structs, callback types and setters it needs. A setter takes a callback and a data pointer; when
 * the event is fired, the callback gets the event's number, a pointer to the event and that same
 * data pointer, and answers with an EM_BOOL. Default values leave a new event zeroed, so the
 * firing side fills in only the members that matter.
 */
#pragma once

// A stand-in for emscripten's html5.h on the host: only what the browser's frontend uses, with
// the same names and shapes (emscripten's `long` is 32 bits, so int here). The setters keep
// the callbacks, and PageStandIn.h fires them as the page would.

#define EM_BOOL int
#define EM_TRUE 1
#define EM_FALSE 0
// A marker address, not a string: it may be passed as a target but must not be read as text.
#define EMSCRIPTEN_EVENT_TARGET_WINDOW ((const char*)2)

// PageStandIn.cpp uses these numbers as map keys and as the callback's first argument, so two
// events of one kind must not share a number.
#define EMSCRIPTEN_EVENT_KEYDOWN 2
#define EMSCRIPTEN_EVENT_KEYUP 3
#define EMSCRIPTEN_EVENT_MOUSEDOWN 5
#define EMSCRIPTEN_EVENT_MOUSEUP 6
#define EMSCRIPTEN_EVENT_MOUSEMOVE 8
#define EMSCRIPTEN_EVENT_BLUR 12
#define EMSCRIPTEN_EVENT_VISIBILITYCHANGE 21
#define EMSCRIPTEN_EVENT_TOUCHSTART 22
#define EMSCRIPTEN_EVENT_TOUCHEND 23
#define EMSCRIPTEN_EVENT_TOUCHMOVE 24
#define EMSCRIPTEN_EVENT_TOUCHCANCEL 25
#define EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST 31
#define EMSCRIPTEN_EVENT_WEBGLCONTEXTRESTORED 32
#define EMSCRIPTEN_EVENT_MOUSELEAVE 34

extern "C" {

// The order of the members matters: PageStandIn.cpp fills a point by position, as {identifier, x,
// y, EM_TRUE}.
struct EmscriptenTouchPoint {
    int identifier = 0;
    int targetX = 0;
    int targetY = 0;
    EM_BOOL isChanged = EM_FALSE;
};

struct EmscriptenTouchEvent {
    // Says how many entries at the front of touches are real points.
    int numTouches = 0;
    EmscriptenTouchPoint touches[32];
};

struct EmscriptenMouseEvent {
    unsigned short button = 0;
    int targetX = 0;
    int targetY = 0;
};

struct EmscriptenKeyboardEvent {
    // Holds 31 characters and the terminating zero.
    char key[32] = {};
    EM_BOOL repeat = EM_FALSE;
};

struct EmscriptenVisibilityChangeEvent {
    EM_BOOL hidden = EM_FALSE;
};

struct EmscriptenFocusEvent {};

typedef EM_BOOL (*em_touch_callback_func)(int, const EmscriptenTouchEvent*, void*);
typedef EM_BOOL (*em_mouse_callback_func)(int, const EmscriptenMouseEvent*, void*);
typedef EM_BOOL (*em_key_callback_func)(int, const EmscriptenKeyboardEvent*, void*);
typedef EM_BOOL (*em_visibilitychange_callback_func)(int, const EmscriptenVisibilityChangeEvent*, void*);
typedef EM_BOOL (*em_focus_callback_func)(int, const EmscriptenFocusEvent*, void*);
// The event pointer is untyped, and PageStandIn.cpp passes null for it.
typedef EM_BOOL (*em_webgl_context_callback)(int, const void*, void*);

int emscripten_set_touchstart_callback(const char*, void*, EM_BOOL, em_touch_callback_func);
int emscripten_set_touchmove_callback(const char*, void*, EM_BOOL, em_touch_callback_func);
int emscripten_set_touchend_callback(const char*, void*, EM_BOOL, em_touch_callback_func);
int emscripten_set_touchcancel_callback(const char*, void*, EM_BOOL, em_touch_callback_func);
int emscripten_set_mousedown_callback(const char*, void*, EM_BOOL, em_mouse_callback_func);
int emscripten_set_mousemove_callback(const char*, void*, EM_BOOL, em_mouse_callback_func);
int emscripten_set_mouseup_callback(const char*, void*, EM_BOOL, em_mouse_callback_func);
int emscripten_set_mouseleave_callback(const char*, void*, EM_BOOL, em_mouse_callback_func);
int emscripten_set_keydown_callback(const char*, void*, EM_BOOL, em_key_callback_func);
int emscripten_set_keyup_callback(const char*, void*, EM_BOOL, em_key_callback_func);
// Takes no target, since visibility belongs to the whole document and not to one element.
int emscripten_set_visibilitychange_callback(void*, EM_BOOL, em_visibilitychange_callback_func);
int emscripten_set_blur_callback(const char*, void*, EM_BOOL, em_focus_callback_func);
int emscripten_set_webglcontextlost_callback(const char*, void*, EM_BOOL, em_webgl_context_callback);
int emscripten_set_webglcontextrestored_callback(const char*, void*, EM_BOOL, em_webgl_context_callback);

double emscripten_get_now(void);
}
