#include "platform/sdl/ArtLibrary.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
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

// A finished raster is good for a picture drawn up to this much larger than it.
bool Fits(int longSide, float pixels) {
    return pixels <= static_cast<float>(longSide) * 1.2f || longSide >= kMaxSide;
}

// How many finished pixels become textures in one frame: a backdrop, or a good many small
// pictures, so no frame spends long making them.
constexpr size_t kUploadPixels = 1'000'000;
constexpr size_t kLateKept = 512;
} // namespace

ArtLibrary::ArtLibrary(SDL_Renderer* target, const std::filesystem::path& artFolder) : renderer(target) {
    std::error_code ec;
    // Stepping with increment(ec) ends the loop on an error instead of throwing, and the files
    // indexed so far stay usable.
    for (auto it = std::filesystem::recursive_directory_iterator(artFolder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".svg")
            continue;
        std::string name = it->path().stem().string();
        // emplace leaves an existing name alone. Directory order is unspecified, so which
        // duplicate wins can differ between machines.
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
        if (std::string why; !ArtRasteriser::Check(ArtRasteriser::ReadFile(file), why)) {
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

// Destroying an SDL renderer frees its textures too, so the library has to be destroyed before its
// renderer.
ArtLibrary::~ArtLibrary() {
    for (auto& [name, entry] : entries)
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
}

void ArtLibrary::Rescale(float outputScale) {
    // Rasters prepared before the first frame were made for a scale of 1.
    const float made = scale > 0 ? scale : 1.0f;
    if (outputScale < made * 1.5f && outputScale > made / 1.5f) {
        scale = scale > 0 ? scale : outputScale;
        return;
    }
    scale = outputScale;
    for (auto& [name, entry] : entries)
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    entries.clear();
    // What was prepared is wanted still, at the new size.
    ++batch;
    rasteriser.Clear();
    pending.clear();
    for (const auto& [name, designPixels] : wanted)
        Queue(name, designPixels);
}

void ArtLibrary::Prepare(const std::vector<std::pair<std::string, float>>& pictures) {
    std::map<std::string_view, float> largest; // a picture may be listed at several sizes
    for (const auto& [name, designPixels] : pictures)
        if (Has(name))
            largest[name] = std::max(largest[name], designPixels);
    for (const auto& [name, designPixels] : largest) {
        float& most = wanted[std::string(name)];
        most = std::max(most, designPixels);
        Queue(std::string(name), designPixels);
    }
}

void ArtLibrary::Queue(const std::string& name, float designPixels) {
    const float pixels = designPixels * (scale > 0 ? scale : 1.0f);
    const int side = Bucket(pixels);
    auto found = entries.find(name);
    if (found != entries.end() && (found->second.broken || found->second.longSide >= side))
        return;
    auto queued = pending.find(name);
    if (queued != pending.end() && queued->second >= side)
        return;
    pending[name] = side;
    rasteriser.Queue(name, files.find(name)->second, side, batch);
}

void ArtLibrary::Upload() {
    for (ArtRasteriser::Raster& raster : rasteriser.Collect(kUploadPixels)) {
        if (raster.batch != batch)
            continue;
        if (auto queued = pending.find(raster.name);
            queued != pending.end() && queued->second <= raster.longSide)
            pending.erase(queued);
        auto found = entries.find(raster.name);
        if (found == entries.end() || (!found->second.broken && found->second.longSide < raster.longSide))
            Keep(std::move(raster));
    }
}

SDL_Texture* ArtLibrary::Get(std::string_view name, float pixels) {
    auto found = entries.find(name);
    if (found != entries.end()) {
        Entry& entry = found->second;
        if (entry.broken)
            return nullptr;
        if (Fits(entry.longSide, pixels))
            return entry.texture;
    }
    if (!Has(name)) {
        if (reportedMissing.emplace(name).second)
            Log::Warn("ArtLibrary: no picture named '{}' under data/art; drawing a grey box", name);
        return nullptr;
    }
    std::string key(name);
    // The latest ones are kept: a window resized again and again draws everything late again.
    if (late.size() >= kLateKept)
        late.erase(late.begin(), late.begin() + kLateKept / 2);
    late.push_back(key + " at " + std::to_string(Bucket(pixels)));
    // Asked for before the background has it: wait for it if it is being drawn, else draw it now.
    if (auto waiting = pending.find(key); waiting != pending.end()) {
        pending.erase(waiting);
        std::optional<ArtRasteriser::Raster> raster = rasteriser.Finish(key);
        if (raster && raster->batch == batch && Fits(raster->longSide, pixels))
            return Keep(std::move(*raster));
    }
    auto source = sources.find(key);
    if (source == sources.end())
        source = sources.emplace(key, ArtRasteriser::ReadFile(files.find(key)->second)).first;
    return Keep(ArtRasteriser::Draw(key, source->second, Bucket(pixels)));
}

bool ArtLibrary::IsFlat(std::string_view name, uint32_t& argb) const {
    auto found = entries.find(name);
    if (found == entries.end() || !found->second.flat)
        return false;
    argb = *found->second.flat;
    return true;
}

SDL_Texture* ArtLibrary::Keep(ArtRasteriser::Raster raster) {
    SDL_Texture* texture = nullptr;
    if (!raster.ok) {
        std::replace(raster.why.begin(), raster.why.end(), '\n', ' ');
        Log::Warn("ArtLibrary: cannot draw {}: {}", files.find(raster.name)->second.string(), raster.why);
    } else if (SDL_Surface* surface =
                   SDL_CreateRGBSurfaceWithFormatFrom(raster.pixels.data(), raster.width, raster.height, 32,
                                                      raster.width * 4, SDL_PIXELFORMAT_ARGB8888)) {
        texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        if (texture)
            SDL_SetTextureBlendMode(texture, raster.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    if (raster.ok && !texture)
        Log::Warn("ArtLibrary: cannot make a texture of '{}': {}", raster.name, SDL_GetError());
    Entry& entry = entries[raster.name];
    if (entry.texture)
        SDL_DestroyTexture(entry.texture);
    entry.texture = texture;
    entry.longSide = raster.longSide;
    entry.broken = texture == nullptr;
    entry.flat = raster.flat && texture ? std::optional(raster.pixels.front()) : std::nullopt;
    return texture;
}

} // namespace reelbay
