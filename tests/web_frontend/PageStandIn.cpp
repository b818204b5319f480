/*
 * Plays the browser's part for tests on the host. The extern "C" setters keep each callback with
 * its data pointer under its event number; functions such as Touch and Visibility build an event,
 * look the callback up, call it on the spot and hand back its answer. In the other direction, some
 * of the page script's functions append an entry to a list that Calls and CountOf read, while the
 * rest do nothing or give a fixed answer. All of this is file-level state that outlives a single
 * test, so Reset has to run before a new frontend sets its callbacks.
 */
#include "PageStandIn.h"

#include "platform/web/WebPage.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace reelbay::page {
namespace {

// A null callback means nothing is set for the event. The data pointer is borrowed and passed back
// untouched, so what it points to must still exist when an event is fired.
template <typename F>
struct Listener {
    F callback = nullptr;
    void* data = nullptr;
};

// Keyed by the EMSCRIPTEN_EVENT_ number, so a setter and the function that fires the event meet at
// the same entry: 22 is touchstart for both.
std::map<int, Listener<em_touch_callback_func>> touch;
std::map<int, Listener<em_mouse_callback_func>> mouse;
std::map<int, Listener<em_key_callback_func>> keys;
// Visibility and blur have one event each, so a single slot does without a map.
Listener<em_visibilitychange_callback_func> visibility;
Listener<em_focus_callback_func> blur;
std::map<int, Listener<em_webgl_context_callback>> context;
std::vector<std::string> calls;

// Setting a callback again replaces the earlier one, and a null callback empties the slot. The 0
// is emscripten's result for success.
template <typename F>
int Keep(Listener<F>& listener, void* data, F callback) {
    listener = {callback, data};
    return 0;
}

} // namespace

void Reset() {
    touch.clear();
    mouse.clear();
    keys.clear();
    visibility = {};
    blur = {};
    context.clear();
    calls.clear();
}

const std::vector<std::string>& Calls() {
    return calls;
}

int CountOf(const std::string& call) {
    // Whole entries are compared: "audio_pause 1" does not count "audio_pause 0", and a bare
    // "audio_pause" matches neither.
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

EM_BOOL Touch(int type, int identifier, int x, int y) {
    EmscriptenTouchEvent e;
    e.numTouches = 1;
    // The event carries one finger, marked as changed, even while an earlier finger still rests;
    // two fingers going down are two calls.
    e.touches[0] = {identifier, x, y, EM_TRUE};
    // The lookup adds an empty entry when nothing was set for this event, and the null callback
    // then gives EM_FALSE.
    const auto& l = touch[type];
    return l.callback ? l.callback(type, &e, l.data) : EM_FALSE;
}

EM_BOOL Mouse(int type, int x, int y, unsigned short button) {
    EmscriptenMouseEvent e;
    e.button = button;
    e.targetX = x;
    e.targetY = y;
    const auto& l = mouse[type];
    return l.callback ? l.callback(type, &e, l.data) : EM_FALSE;
}

EM_BOOL Key(int type, const char* key, bool repeat) {
    EmscriptenKeyboardEvent e;
    // Copies at most 31 characters into a zeroed buffer, so the last byte stays the terminator and
    // a longer name is cut short.
    std::strncpy(e.key, key, sizeof e.key - 1);
    e.repeat = repeat ? EM_TRUE : EM_FALSE;
    const auto& l = keys[type];
    return l.callback ? l.callback(type, &e, l.data) : EM_FALSE;
}

EM_BOOL Visibility(bool hidden) {
    EmscriptenVisibilityChangeEvent e;
    e.hidden = hidden ? EM_TRUE : EM_FALSE;
    return visibility.callback ? visibility.callback(EMSCRIPTEN_EVENT_VISIBILITYCHANGE, &e, visibility.data)
                               : EM_FALSE;
}

EM_BOOL Blur() {
    EmscriptenFocusEvent e;
    return blur.callback ? blur.callback(EMSCRIPTEN_EVENT_BLUR, &e, blur.data) : EM_FALSE;
}

EM_BOOL ContextLost() {
    const auto& l = context[EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST];
    // The event pointer is null, so a context callback must not read through it.
    return l.callback ? l.callback(EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST, nullptr, l.data) : EM_FALSE;
}

EM_BOOL ContextRestored() {
    const auto& l = context[EMSCRIPTEN_EVENT_WEBGLCONTEXTRESTORED];
    return l.callback ? l.callback(EMSCRIPTEN_EVENT_WEBGLCONTEXTRESTORED, nullptr, l.data) : EM_FALSE;
}

} // namespace reelbay::page

using namespace reelbay::page;

extern "C" {

// These setters ignore the target and the capture flag: an event reaches its callback whichever
// element it was set on, and two targets for one event share a slot.
int emscripten_set_touchstart_callback(const char*, void* data, EM_BOOL, em_touch_callback_func f) {
    return Keep(touch[EMSCRIPTEN_EVENT_TOUCHSTART], data, f);
}
int emscripten_set_touchmove_callback(const char*, void* data, EM_BOOL, em_touch_callback_func f) {
    return Keep(touch[EMSCRIPTEN_EVENT_TOUCHMOVE], data, f);
}
int emscripten_set_touchend_callback(const char*, void* data, EM_BOOL, em_touch_callback_func f) {
    return Keep(touch[EMSCRIPTEN_EVENT_TOUCHEND], data, f);
}
int emscripten_set_touchcancel_callback(const char*, void* data, EM_BOOL, em_touch_callback_func f) {
    return Keep(touch[EMSCRIPTEN_EVENT_TOUCHCANCEL], data, f);
}
int emscripten_set_mousedown_callback(const char*, void* data, EM_BOOL, em_mouse_callback_func f) {
    return Keep(mouse[EMSCRIPTEN_EVENT_MOUSEDOWN], data, f);
}
int emscripten_set_mousemove_callback(const char*, void* data, EM_BOOL, em_mouse_callback_func f) {
    return Keep(mouse[EMSCRIPTEN_EVENT_MOUSEMOVE], data, f);
}
int emscripten_set_mouseup_callback(const char*, void* data, EM_BOOL, em_mouse_callback_func f) {
    return Keep(mouse[EMSCRIPTEN_EVENT_MOUSEUP], data, f);
}
int emscripten_set_mouseleave_callback(const char*, void* data, EM_BOOL, em_mouse_callback_func f) {
    return Keep(mouse[EMSCRIPTEN_EVENT_MOUSELEAVE], data, f);
}
int emscripten_set_keydown_callback(const char*, void* data, EM_BOOL, em_key_callback_func f) {
    return Keep(keys[EMSCRIPTEN_EVENT_KEYDOWN], data, f);
}
int emscripten_set_keyup_callback(const char*, void* data, EM_BOOL, em_key_callback_func f) {
    return Keep(keys[EMSCRIPTEN_EVENT_KEYUP], data, f);
}
int emscripten_set_visibilitychange_callback(void* data, EM_BOOL, em_visibilitychange_callback_func f) {
    return Keep(visibility, data, f);
}
int emscripten_set_blur_callback(const char*, void* data, EM_BOOL, em_focus_callback_func f) {
    return Keep(blur, data, f);
}
int emscripten_set_webglcontextlost_callback(const char*, void* data, EM_BOOL, em_webgl_context_callback f) {
    return Keep(context[EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST], data, f);
}
int emscripten_set_webglcontextrestored_callback(const char*, void* data, EM_BOOL,
                                                 em_webgl_context_callback f) {
    return Keep(context[EMSCRIPTEN_EVENT_WEBGLCONTEXTRESTORED], data, f);
}
double emscripten_get_now(void) {
    // This clock stands still; the tests pass their own times to AnimationFrame instead.
    return 0.0;
}

// The page's script (WebPage.h): what the frontend and its mixer ask of it.
int reelbay_js_picture(const char*, const char*, int) {
    return -1;
}
void reelbay_js_forget_pictures() {}
void reelbay_js_forget_picture(const char*) {}
void reelbay_js_textures_lost() {}
void reelbay_js_text_measure(const char*, float, float* size) {
    // Writes two floats, so size must have room for both.
    size[0] = size[1] = 0.0f;
}
int reelbay_js_text_texture(const char*, float, int*) {
    return 0;
}
void reelbay_js_text_end_frame() {}
void reelbay_js_audio_clip(const char*, const int16_t*, int, int, int) {}
void reelbay_js_audio_play(int, const char*, float, int) {}
void reelbay_js_audio_one_shot(int, const char*, float) {}
void reelbay_js_audio_stop(int) {}
void reelbay_js_audio_close(int) {}
void reelbay_js_audio_volume(int, float) {}
void reelbay_js_audio_master(float) {}
int reelbay_js_audio_playing(int) {
    return 0;
}
void reelbay_js_audio_pause(int paused) {
    // The argument is part of the entry, so a test can count pausing and resuming apart.
    calls.push_back("audio_pause " + std::to_string(paused));
}
void reelbay_js_listen_page() {
    calls.push_back("listen_page");
}
void reelbay_js_sync() {
    calls.push_back("sync");
}
void reelbay_js_keep_storage() {
    calls.push_back("keep_storage");
}
void reelbay_js_state_line(const char*) {
    // Notes that a line was sent, but not its text.
    calls.push_back("state_line");
}
void reelbay_js_log(int, const char*) {}
}
