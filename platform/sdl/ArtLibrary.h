#pragma once

#include "platform/sdl/ArtRasteriser.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace reelbay {

// The game's pictures: every data/art/**/NAME.svg, rasterised by librsvg (gradients and all) at
// the size it takes on screen. Pictures a screen is going to draw are prepared ahead on a
// background thread and become textures a few per frame; any other picture is rasterised the
// first time it is drawn, and so is a prepared one that is not finished yet (or waited for, when
// the background is drawing it at that moment), so a picture is never left out. A picture that
// is later drawn much larger is rasterised again, so it stays sharp; Rescale drops everything
// when the window changes size a lot. A missing name is logged once and drawn as a soft grey
// box by the renderer.
class ArtLibrary {
public:
    ArtLibrary(SDL_Renderer* renderer, const std::filesystem::path& artFolder);
    // Reads every picture of the folder as the game would draw it: false, with one line naming
    // the first file that is empty, is no SVG librsvg reads, or has no size. The game refuses
    // such art at start rather than drawing grey boxes.
    static bool CheckFolder(const std::filesystem::path& artFolder, std::string& error);
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // The texture for `name` at least `pixels` large on its longer side, or nullptr when there
    // is no such art (or it cannot be read).
    SDL_Texture* Get(std::string_view name, float pixels);
    bool Has(std::string_view name) const { return files.find(name) != files.end(); }
    // Whether the picture's texture (made by Get) is one colour all over, and which (ARGB).
    bool IsFlat(std::string_view name, uint32_t& argb) const;
    size_t Count() const { return files.size(); }
    // The output scale changed: forget rasters made for the old one when it moved a lot (what
    // was prepared is prepared again for the new one).
    void Rescale(float outputScale);

    // Rasterises these pictures in the background, each for its longer side in design pixels
    // (the output scale applies); pictures already there at that size, or unknown, are skipped.
    void Prepare(const std::vector<std::pair<std::string, float>>& pictures);
    // Makes textures of what the background finished, a few per call: once per frame.
    void Upload();
    // How many prepared pictures are not textures yet.
    size_t PendingCount() const { return pending.size(); }
    // The pictures a frame had to rasterise itself, or wait for the background to finish, in
    // order, each with the size it was drawn at (the last few hundred).
    const std::vector<std::string>& LatePictures() const { return late; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int longSide = 0;
        bool broken = false;
        std::optional<uint32_t> flat; // the one colour of a picture that has no other
    };
    void Queue(const std::string& name, float designPixels);
    // Makes `raster` the picture's texture (nullptr, logged, when it could not be drawn).
    SDL_Texture* Keep(ArtRasteriser::Raster raster);

    SDL_Renderer* renderer;
    std::map<std::string, std::filesystem::path, std::less<>> files;
    std::map<std::string, std::string, std::less<>> sources; // file text, read once
    std::map<std::string, Entry, std::less<>> entries;
    std::set<std::string, std::less<>> reportedMissing;
    float scale = 0.0f;
    std::map<std::string, float, std::less<>> wanted; // prepared pictures, in design pixels
    std::map<std::string, int, std::less<>> pending;  // queued in the background, and the size
    uint64_t batch = 0;                               // counts the rescales that forgot work
    std::vector<std::string> late;
    ArtRasteriser rasteriser;
};

} // namespace reelbay
