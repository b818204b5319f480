#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace reelbay {

// Draws SVG pictures into pixel buffers, at once or on a thread of its own: the art library
// hands it the pictures a screen will draw before that screen comes, and turns the finished
// buffers into textures on the main thread (SDL's renderer is used from that thread alone).
class ArtRasteriser {
public:
    // A picture's pixels: ARGB words with straight alpha, `width` to a row.
    struct Raster {
        std::string name;
        int longSide = 0; // the size asked for
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
        bool opaque = false; // every pixel fully opaque
        bool flat = false;   // every pixel the same
        uint64_t batch = 0;  // the Queue call's, so a result of forgotten work can be told apart
        bool ok = false;     // false: `why` says why nothing was drawn
        std::string why;
    };

    // The picture of `svgText` drawn `longSide` pixels on its longer side.
    static Raster Draw(std::string name, const std::string& svgText, int longSide);
    // Whether librsvg reads `svgText` as a picture with a size; false with `why` set.
    static bool Check(const std::string& svgText, std::string& why);
    // The text of a file, or empty when it cannot be read.
    static std::string ReadFile(const std::filesystem::path& file);

    ArtRasteriser() = default;
    ~ArtRasteriser();
    ArtRasteriser(const ArtRasteriser&) = delete;
    ArtRasteriser& operator=(const ArtRasteriser&) = delete;

    // Draws `file` in the background (the thread starts with the first call).
    void Queue(std::string name, std::filesystem::path file, int longSide, uint64_t batch);
    // Finished pictures, oldest first, until they hold `maxPixels` (always at least one).
    std::vector<Raster> Collect(size_t maxPixels);
    // `name` as soon as it is finished: waits while it is being drawn. Nothing when it had
    // not started yet (it is taken off the queue: the caller draws it now) or was not queued.
    std::optional<Raster> Finish(std::string_view name);
    // Forgets every queued and finished picture; one being drawn now is kept in `Collect` and
    // `Finish` under its old batch.
    void Clear();

private:
    struct Job {
        std::string name;
        std::filesystem::path file;
        int longSide = 0;
        uint64_t batch = 0;
    };
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> queued;
    std::string drawing; // the name being drawn now; empty when idle
    std::deque<Raster> finished;
    std::jthread worker; // last: stopped and joined before the members above go
};

} // namespace reelbay
