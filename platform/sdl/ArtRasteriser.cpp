/*
 * Turns SVG text into straight-alpha ARGB buffers with librsvg and Cairo, either directly in the
 * caller through Draw or on one worker thread. A queued job moves from `queued` through `drawing`
 * to `finished`, where Collect or Finish picks up its buffer. One mutex guards those three, and
 * one condition variable wakes both the worker and a waiting Finish. File reading and drawing run
 * unlocked on the worker's own locals, so the other calls need not wait for a picture to be done.
 */
#include "platform/sdl/ArtRasteriser.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <fstream>
#include <librsvg/rsvg.h>
#include <sstream>

namespace reelbay {

namespace {

// Cairo's pixels are premultiplied by their alpha; SDL blends straight alpha.
uint32_t Unpremultiply(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 0 || a == 255)
        return a == 0 ? 0 : argb;
    // Adding a / 2 rounds to nearest: at alpha 128 a stored 64 becomes (64 * 255 + 64) / 128 =
    // 128. The cap keeps a channel larger than its alpha from spilling into the neighbouring byte.
    auto channel = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | channel(argb >> 16 & 0xFF) << 16 | channel(argb >> 8 & 0xFF) << 8 | channel(argb & 0xFF);
}

// Width over height of the picture: its width and height, else its viewBox.
double AspectOf(RsvgHandle* svg) {
    gdouble width = 0, height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height) && width > 0 && height > 0)
        return width / height;
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(svg, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    // A viewBox of 200 by 100 gives 2.0. Zero means no usable size, which ReadSvg turns into an
    // error.
    return hasViewBox && viewBox.width > 0 && viewBox.height > 0 ? viewBox.width / viewBox.height : 0.0;
}

// The text read by librsvg with its aspect, or nullptr with `why` set.
RsvgHandle* ReadSvg(const std::string& text, double& aspect, std::string& why) {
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
        return nullptr;
    }
    aspect = AspectOf(svg);
    if (aspect <= 0) {
        why = "it has no size (no width and height, no viewBox)";
        g_object_unref(svg);
        return nullptr;
    }
    // The caller owns the handle and must unref it.
    return svg;
}

// The picture drawn by librsvg into `out`'s width x height; false with `why` set.
bool DrawSvg(RsvgHandle* svg, ArtRasteriser::Raster& out, std::string& why) {
    const int w = out.width, h = out.height;
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(canvas) != CAIRO_STATUS_SUCCESS) {
        why = cairo_status_to_string(cairo_surface_status(canvas));
        cairo_surface_destroy(canvas);
        return false;
    }
    cairo_t* cr = cairo_create(canvas);
    const RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &error);
    cairo_destroy(cr);
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(canvas);
    if (!drawn) {
        why = error ? error->message : "librsvg cannot draw it";
    } else {
        // Cairo's ARGB32 is a native-endian 0xAARRGGBB word, as is SDL's ARGB8888.
        const unsigned char* pixels = cairo_image_surface_get_data(canvas);
        // The stride is in bytes and may include padding after a row, so input rows step by it
        // while `out` packs them w words apart.
        const int stride = cairo_image_surface_get_stride(canvas);
        out.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        out.opaque = true;
        out.flat = true;
        for (int y = 0; y < h; ++y) {
            const auto* in = reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * stride);
            uint32_t* row = out.pixels.data() + static_cast<ptrdiff_t>(y) * w;
            for (int x = 0; x < w; ++x) {
                row[x] = Unpremultiply(in[x]);
                out.opaque = out.opaque && (row[x] >> 24) == 255;
                // pixels[0] is written by the very first step, so it is already valid for each
                // comparison.
                out.flat = out.flat && row[x] == out.pixels[0];
            }
        }
    }
    if (error)
        g_error_free(error);
    cairo_surface_destroy(canvas);
    return drawn;
}

} // namespace

std::string ArtRasteriser::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that did not open leaves the text empty, which ReadSvg reports as an empty file.
    return text.str();
}

bool ArtRasteriser::Check(const std::string& svgText, std::string& why) {
    double aspect = 0;
    RsvgHandle* svg = ReadSvg(svgText, aspect, why);
    if (svg)
        g_object_unref(svg);
    return svg != nullptr;
}

ArtRasteriser::Raster ArtRasteriser::Draw(std::string name, const std::string& svgText, int longSide) {
    Raster out;
    out.name = std::move(name);
    out.longSide = longSide;
    double aspect = 0;
    RsvgHandle* svg = ReadSvg(svgText, aspect, out.why);
    if (!svg)
        return out;
    const auto side = static_cast<double>(longSide);
    // The longer side gets longSide and the other follows the aspect: for 512, an aspect of 0.5
    // gives 256 x 512 and 2 gives 512 x 256. At least one pixel is kept, since a very thin picture
    // would otherwise round to zero.
    out.width = aspect >= 1 ? longSide : std::max(1, static_cast<int>(std::lround(side * aspect)));
    out.height = aspect >= 1 ? std::max(1, static_cast<int>(std::lround(side / aspect))) : longSide;
    out.ok = DrawSvg(svg, out, out.why);
    g_object_unref(svg);
    return out;
}

ArtRasteriser::~ArtRasteriser() {
    if (worker.joinable()) {
        // The picture being drawn is completed, but jobs still queued are dropped; the join itself
        // happens when `worker` is destroyed.
        worker.request_stop();
        changed.notify_all();
    }
}

void ArtRasteriser::Queue(std::string name, std::filesystem::path file, int longSide, uint64_t batch) {
    {
        std::lock_guard lock(mutex);
        queued.push_back({std::move(name), std::move(file), longSide, batch});
    }
    // `worker` is read and set outside the mutex, so Queue must be called from one thread at a
    // time.
    if (!worker.joinable())
        worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    changed.notify_all();
}

void ArtRasteriser::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (true) {
        // Waiting releases the mutex, and returns for a new job or a stop request. Stop is tested
        // first, even when jobs remain.
        changed.wait(lock, stop, [this] { return !queued.empty(); });
        if (stop.stop_requested())
            return;
        Job job = std::move(queued.front());
        queued.pop_front();
        // Set under the same lock as the pop, so Finish cannot find the job missing from both the
        // queue and `drawing`.
        drawing = job.name;
        lock.unlock();
        Raster raster = Draw(job.name, ReadFile(job.file), job.longSide);
        raster.batch = job.batch;
        lock.lock();
        drawing.clear();
        // Clearing `drawing` and storing the result share one lock, so a Finish that wakes finds
        // the picture here. A failed picture is stored too, with `ok` false.
        finished.push_back(std::move(raster));
        changed.notify_all();
    }
}

std::vector<ArtRasteriser::Raster> ArtRasteriser::Collect(size_t maxPixels) {
    std::lock_guard lock(mutex);
    std::vector<Raster> out;
    size_t pixels = 0;
    // With a limit of 1000, buffers of 600 and 500 come out in two calls, as 1100 is too many. The
    // first is taken whatever its size, so an oversized picture cannot block the queue behind it.
    while (!finished.empty() && (out.empty() || pixels + finished.front().pixels.size() <= maxPixels)) {
        pixels += finished.front().pixels.size();
        out.push_back(std::move(finished.front()));
        finished.pop_front();
    }
    return out;
}

std::optional<ArtRasteriser::Raster> ArtRasteriser::Finish(std::string_view name) {
    std::unique_lock lock(mutex);
    auto waiting =
        std::find_if(queued.begin(), queued.end(), [name](const Job& job) { return job.name == name; });
    if (waiting != queued.end()) {
        queued.erase(waiting);
        return std::nullopt;
    }
    // Blocks until the worker has stored this picture; returns at once when another or none is
    // being drawn.
    changed.wait(lock, [this, name] { return drawing != name; });
    auto done = std::find_if(finished.begin(), finished.end(),
                             [name](const Raster& raster) { return raster.name == name; });
    if (done == finished.end())
        return std::nullopt;
    Raster raster = std::move(*done);
    finished.erase(done);
    return raster;
}

// Leaves `drawing` alone, so the picture in progress still lands in `finished` afterwards; its
// batch number lets the caller recognise it.
void ArtRasteriser::Clear() {
    std::lock_guard lock(mutex);
    queued.clear();
    finished.clear();
}

} // namespace reelbay
