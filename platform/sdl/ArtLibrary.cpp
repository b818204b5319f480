#include "platform/sdl/ArtLibrary.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <fstream>
#include <librsvg/rsvg.h>
#include <sstream>
#include <vector>

namespace reelbay {

namespace {
constexpr int kMinSide = 16;
constexpr int kMaxSide = 2048;

// Rasters are made at the size first asked for (to 8 pixels), so a backdrop is copied
// unscaled; Get redraws only when a picture is wanted much larger than its raster.
int Bucket(float pixels) {
    // Clamped while still a float: a size past an int's range (or NaN) must never reach the cast.
    if (!(pixels > static_cast<float>(kMinSide)))
        return kMinSide;
    if (pixels >= static_cast<float>(kMaxSide))
        return kMaxSide;
    return std::clamp(static_cast<int>(std::ceil(pixels / 8.0f)) * 8, kMinSide, kMaxSide);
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

// Cairo's pixels are premultiplied by their alpha; SDL blends straight alpha.
Uint32 Unpremultiply(Uint32 argb) {
    const Uint32 a = argb >> 24;
    if (a == 0 || a == 255)
        return a == 0 ? 0 : argb;
    auto channel = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
    return a << 24 | channel(argb >> 16 & 0xFF) << 16 | channel(argb >> 8 & 0xFF) << 8 | channel(argb & 0xFF);
}

// The file's text read by librsvg, or nullptr with `why` set.
RsvgHandle* ReadSvg(const std::string& text, std::string& why) {
    if (text.empty()) {
        why = "the file is empty";
        return nullptr;
    }
    GError* error = nullptr;
    RsvgHandle* svg =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!svg) {
        why = error ? error->message : "librsvg cannot read it";
        if (error)
            g_error_free(error);
    }
    return svg;
}

// The text of a file, or empty when it cannot be read.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Width over height of the picture: its width and height, else its viewBox.
double AspectOf(RsvgHandle* svg) {
    gdouble width = 0, height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height) && width > 0 && height > 0)
        return width / height;
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(svg, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    return hasViewBox && viewBox.width > 0 && viewBox.height > 0 ? viewBox.width / viewBox.height : 0.0;
}

// The picture drawn by librsvg into a w x h surface, or nullptr with `why` set.
SDL_Surface* DrawSvg(RsvgHandle* svg, int w, int h, std::string& why) {
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(canvas) != CAIRO_STATUS_SUCCESS) {
        why = cairo_status_to_string(cairo_surface_status(canvas));
        cairo_surface_destroy(canvas);
        return nullptr;
    }
    cairo_t* cr = cairo_create(canvas);
    const RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &error);
    cairo_destroy(cr);
    cairo_surface_flush(canvas);
    SDL_Surface* surface = nullptr;
    if (!drawn)
        why = error ? error->message : "librsvg cannot draw it";
    else if (!(surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)))
        why = SDL_GetError();
    if (surface) {
        // Cairo's ARGB32 is a native-endian 0xAARRGGBB word, as is SDL's ARGB8888.
        const unsigned char* pixels = cairo_image_surface_get_data(canvas);
        const int stride = cairo_image_surface_get_stride(canvas);
        for (int y = 0; y < h; ++y) {
            const auto* in = reinterpret_cast<const Uint32*>(pixels + static_cast<ptrdiff_t>(y) * stride);
            auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < w; ++x)
                out[x] = Unpremultiply(in[x]);
        }
    }
    if (error)
        g_error_free(error);
    cairo_surface_destroy(canvas);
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

bool ArtLibrary::CheckFolder(const std::filesystem::path& artFolder, std::string& error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(artFolder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".svg")
            files.push_back(it->path());
    if (ec) {
        error = artFolder.string() + ": cannot be read: " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string why;
        RsvgHandle* svg = ReadSvg(ReadText(file), why);
        if (svg && AspectOf(svg) <= 0)
            why = "it has no size (no width and height, no viewBox)";
        if (svg)
            g_object_unref(svg);
        if (!why.empty()) {
            // librsvg's messages may end in a newline; the error stays one line.
            std::replace(why.begin(), why.end(), '\n', ' ');
            while (!why.empty() && why.back() == ' ')
                why.pop_back();
            error = file.string() + ": cannot be drawn: " + why;
            return false;
        }
    }
    return true;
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
    if (source == sources.end())
        source = sources.emplace(name, ReadText(files.find(name)->second)).first;
    std::string why;
    RsvgHandle* svg = ReadSvg(source->second, why);
    const double aspect = svg ? AspectOf(svg) : 0.0;
    if (!svg || aspect <= 0) {
        Log::Warn("ArtLibrary: cannot read {}: {}", files.find(name)->second.string(),
                  svg ? "it has no size" : why);
        if (svg)
            g_object_unref(svg);
        return nullptr;
    }
    const auto side = static_cast<double>(longSide);
    const int w = aspect >= 1 ? longSide : std::max(1, static_cast<int>(std::lround(side * aspect)));
    const int h = aspect >= 1 ? std::max(1, static_cast<int>(std::lround(side / aspect))) : longSide;
    SDL_Surface* surface = DrawSvg(svg, w, h, why);
    g_object_unref(svg);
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
