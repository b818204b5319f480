/*
 * Saves an SDL surface as PNG, folding failures to open, encode or close into one error text.
 */
#include "platform/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace reelbay {

bool WritePngFile(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    SDL_RWops* out = SDL_RWFromFile(file.string().c_str(), "wb");
    if (!out) {
        error = "cannot write " + file.string() + ": " + SDL_GetError();
        return false;
    }
    // The 0 leaves `out` open, so the close below can be checked.
    const bool written = IMG_SavePNG_RW(surface, out, 0) == 0;
    // Copied now, because closing may replace SDL's error text.
    std::string why = written ? "" : IMG_GetError();
    // Closing flushes what is still buffered: that is where a full disk shows.
    if (SDL_RWclose(out) != 0 && why.empty())
        why = SDL_GetError();
    if (!why.empty() || !written) {
        error = "cannot write " + file.string() + ": " + (why.empty() ? "the picture was not written" : why);
        return false;
    }
    return true;
}

} // namespace reelbay
