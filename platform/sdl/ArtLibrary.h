#pragma once

#include "engine/math/Vec2.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace reelbay {

// The game's pictures: every data/art/**/NAME.svg, rasterised by librsvg (gradients and all) the
// first time it is drawn, at the size it takes on screen. A picture that is later drawn much larger is
// rasterised again, so it stays sharp; Rescale drops everything when the window changes size
// a lot. A missing name is logged once and drawn as a soft grey box by the renderer.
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
    size_t Count() const { return files.size(); }
    // The output scale changed: forget rasters made for the old one when it moved a lot.
    void Rescale(float outputScale);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int longSide = 0;
        bool broken = false;
    };
    SDL_Texture* Rasterise(const std::string& name, int longSide);

    SDL_Renderer* renderer;
    std::map<std::string, std::filesystem::path, std::less<>> files;
    std::map<std::string, std::string, std::less<>> sources; // file text, read once
    std::map<std::string, Entry, std::less<>> entries;
    std::set<std::string, std::less<>> reportedMissing;
    float scale = 0.0f;
};

} // namespace reelbay
