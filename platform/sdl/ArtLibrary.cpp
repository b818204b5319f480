#include "platform/sdl/ArtLibrary.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace reelbay {

namespace {
constexpr int kMinSide = 16;
constexpr int kMaxSide = 2048;

// Rasters are made at the size first asked for (to 8 pixels), so a backdrop is copied
// unscaled; Get redraws only when a picture is wanted much larger than its raster.
int Bucket(float pixels) {
    int side = static_cast<int>(std::ceil(pixels / 8.0f)) * 8;
    return std::clamp(side, kMinSide, kMaxSide);
}

// Whether every pixel is fully opaque: such pictures are copied without blending.
bool Opaque(SDL_Surface* surface) {
    if (surface->format->BytesPerPixel != 4 || !surface->format->Amask)
        return false;
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w && opaque; ++x)
            opaque = (row[x] & surface->format->Amask) == surface->format->Amask;
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

// The picture in `text` at w x h pixels (0 x 0: at its own size), or nullptr with `why` set.
// SDL gives no stream over zero bytes, so an empty file is refused here.
SDL_Surface* LoadSvg(const std::string& text, int w, int h, std::string& why) {
    if (text.empty()) {
        why = "the file is empty";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = nullptr;
    if (rw) {
        surface = w > 0 && h > 0 ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
    }
    if (!surface)
        why = IMG_GetError();
    return surface;
}
} // namespace

ArtLibrary::ArtLibrary(SDL_Renderer* target, const std::filesystem::path& artFolder) : renderer(target) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(artFolder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".svg")
            continue;
        std::string name = it->path().stem().string();
        if (!files.emplace(name, it->path()).second)
            Log::Warn("ArtLibrary: two pictures named '{}': {} and {}; using the first", name,
                      files[name].string(), it->path().string());
    }
    if (ec)
        Log::Warn("ArtLibrary: cannot read the art folder {}: {}", artFolder.string(), ec.message());
}

ArtLibrary::~ArtLibrary() {
    for (auto& [name, entry] : entries)
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
}

void ArtLibrary::Rescale(float outputScale) {
    if (scale > 0 && outputScale < scale * 1.5f && outputScale > scale / 1.5f)
        return;
    scale = outputScale;
    for (auto& [name, entry] : entries)
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    entries.clear();
}

SDL_Texture* ArtLibrary::Get(std::string_view name, float pixels) {
    auto found = entries.find(name);
    if (found != entries.end()) {
        Entry& entry = found->second;
        if (entry.broken)
            return nullptr;
        if (pixels <= static_cast<float>(entry.longSide) * 1.2f || entry.longSide >= kMaxSide)
            return entry.texture;
    }
    if (!Has(name)) {
        if (reportedMissing.emplace(name).second)
            Log::Warn("ArtLibrary: no picture named '{}' under data/art; drawing a grey box", name);
        return nullptr;
    }
    std::string key(name);
    int side = Bucket(pixels);
    SDL_Texture* texture = Rasterise(key, side);
    Entry& entry = entries[key];
    if (entry.texture)
        SDL_DestroyTexture(entry.texture);
    entry.texture = texture;
    entry.longSide = side;
    entry.broken = texture == nullptr;
    return texture;
}

SDL_Texture* ArtLibrary::Rasterise(const std::string& name, int longSide) {
    auto source = sources.find(name);
    if (source == sources.end()) {
        std::ifstream in(files.find(name)->second, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        source = sources.emplace(name, text.str()).first;
    }
    const std::string& text = source->second;
    // First at the picture's own size to learn its shape, then at the size wanted.
    std::string why = "it has no size";
    SDL_Surface* natural = LoadSvg(text, 0, 0, why);
    if (!natural || natural->w <= 0 || natural->h <= 0) {
        Log::Warn("ArtLibrary: cannot read {}: {}", files.find(name)->second.string(), why);
        if (natural)
            SDL_FreeSurface(natural);
        return nullptr;
    }
    float aspect = static_cast<float>(natural->w) / static_cast<float>(natural->h);
    SDL_FreeSurface(natural);
    int w = aspect >= 1 ? longSide
                        : std::max(1, static_cast<int>(std::lround(static_cast<float>(longSide) * aspect)));
    int h = aspect >= 1 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(longSide) / aspect)))
                        : longSide;
    SDL_Surface* surface = LoadSvg(text, w, h, why);
    if (!surface) {
        Log::Warn("ArtLibrary: cannot rasterise '{}': {}", name, why);
        return nullptr;
    }
    bool opaque = Opaque(surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture)
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

} // namespace reelbay
