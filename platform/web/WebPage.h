#pragma once

#include <cstdint>

// The page's side of the browser build (js/library_reelbay.js): what C++ asks of the browser.
extern "C" {
// Pictures and text are drawn by the browser into WebGL textures (emscripten's GL ids).
int reelbay_js_picture(const char* key, const char* path, int longSide); // id, 0 loading, -1 failed
void reelbay_js_forget_pictures();
void reelbay_js_forget_picture(const char* key); // gives that raster's texture back
void reelbay_js_textures_lost();                 // the context was lost: every texture id is void
void reelbay_js_text_measure(const char* text, float pixels, float* sizeOut);
int reelbay_js_text_texture(const char* text, float pixels, int* sizeOut);
void reelbay_js_text_end_frame();

// Web Audio: one gain per channel under a master gain.
void reelbay_js_audio_clip(const char* name, const int16_t* samples, int frames, int channels, int rate);
void reelbay_js_audio_play(int channel, const char* name, float volume, int loop);
void reelbay_js_audio_one_shot(int channel, const char* name, float volume);
void reelbay_js_audio_stop(int channel);
void reelbay_js_audio_close(int channel);
void reelbay_js_audio_volume(int channel, float volume);
void reelbay_js_audio_master(float volume);
int reelbay_js_audio_playing(int channel);
void reelbay_js_audio_pause(int paused);

void reelbay_js_listen_page();
void reelbay_js_safe_area(float* insetsOut); // left, top, right, bottom in CSS pixels
void reelbay_js_sync();
// Asks the browser to keep the site's storage when space runs low.
void reelbay_js_keep_storage();
void reelbay_js_state_line(const char* json);
void reelbay_js_log(int level, const char* text);
}
