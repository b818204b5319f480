#include "platform/web/WebRenderer.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLabel.h"
#include "platform/common/FrameShapes.h"
#include "platform/web/WebPage.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>
#include <emscripten/html5.h>

namespace reelbay {

namespace {

// Beside the screen in a canvas wider than 16:9: the sea's own blue, as in the window.
constexpr Rgba kSeaFill{0.11f, 0.55f, 0.82f, 1.0f};
// Behind the art: the deep sea.
constexpr Rgba kBackdrop{0.024f, 0.22f, 0.42f, 1.0f};
constexpr int kMinSide = 16;
constexpr int kMaxSide = 2048;
constexpr double kMaxPixelRatio = 2.0;
// A picture not drawn for five seconds gives its texture back; the check runs every two.
constexpr unsigned kKeepFrames = 300;
constexpr unsigned kSweepEvery = 120;

// Rasters are made at the size first asked for (to 8 pixels); a picture is drawn again only
// when it is wanted much larger than its raster.
int Bucket(float pixels) {
    // Rounds up, so a raster is not smaller than asked unless the upper limit cuts it: 100 pixels
    // give 104, 5 give 16 and 3000 give 2048.
    int side = static_cast<int>(std::ceil(pixels / 8.0f)) * 8;
    return std::clamp(side, kMinSide, kMaxSide);
}

// Positions come in as output pixels with y going down, and are mapped to clip space, where y goes
// up. On a canvas 800 wide, x = 200 becomes -0.5; y = 0 becomes 1, the top edge.
const char* kVertexShader = R"(#version 300 es
in vec2 position;
in vec2 uv;
in vec4 color;
uniform vec2 size;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position.x / size.x * 2.0 - 1.0, 1.0 - position.y / size.y * 2.0, 0.0, 1.0);
})";

// Textures hold premultiplied alpha; the colour tints and fades them.
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D picture;
out vec4 outColor;
void main() {
    outColor = texture(picture, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
})";

// Returns the shader even when it fails to compile; failure shows only in `error`, which is left
// untouched on success. When both shaders fail, the second message replaces the first.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("WebRenderer: cannot compile the shader: ") + log;
    }
    return shader;
}

} // namespace

WebRenderer::WebRenderer(const std::filesystem::path& dataRoot) {
    std::error_code ec;
    const auto artFolder = dataRoot / "art";
    // With the error code overloads a missing or unreadable folder ends the loop instead of
    // throwing, and is logged below. The game then runs with whatever pictures were found.
    for (auto it = std::filesystem::recursive_directory_iterator(artFolder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".svg")
            continue;
        // Pictures are looked up by file name without folder or extension, so names must be unique
        // across all subfolders of art.
        std::string name = it->path().stem().string();
        if (!files.emplace(name, it->path().string()).second)
            Log::Warn("WebRenderer: two pictures named '{}': {} and {}; using the first", name, files[name],
                      it->path().string());
    }
    if (ec)
        Log::Warn("WebRenderer: cannot read the art folder {}: {}", artFolder.string(), ec.message());
}

bool WebRenderer::Open(const char* selector, std::string& error) {
    canvas = selector;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.antialias = true;
    attributes.premultipliedAlpha = true;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector, &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        error = "this browser cannot draw the game: no WebGL2 on the canvas " + std::string(selector);
        return false;
    }
    return MakeObjects(error);
}

// The shader, the vertex buffer and the white texel: made once the context is there, and again
// when the browser gives a lost context back empty.
bool WebRenderer::MakeObjects(std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
    if (!error.empty())
        return false;
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "uv");
    glBindAttribLocation(program, 2, "color");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        error = "WebRenderer: cannot link the shader";
        return false;
    }
    glUseProgram(program);
    sizeUniform = glGetUniformLocation(program, "size");
    glUniform1i(glGetUniformLocation(program, "picture"), 0);

    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));

    const uint8_t texel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return true;
}

void WebRenderer::AttachText(Engine& engine) const {
    // The measurer captures nothing, so it does not depend on this renderer staying alive. An
    // empty label measures 0 by 0 without asking the page.
    for (UiDocument* doc : FindDocuments(engine))
        doc->Layout().SetTextMeasurer([](const UiLabel& label, const UiStyle& style) {
            float size[2] = {0, 0};
            if (!label.Text().empty())
                reelbay_js_text_measure(label.Text().c_str(), std::round(style.fontSize), size);
            return Vec2{size[0], size[1]};
        });
}

void WebRenderer::ContextLost() {
    lost = true;
}

bool WebRenderer::ContextRestored(std::string& error) {
    // Every texture and buffer went with the old context: the pictures and lines are drawn
    // again as they are asked for.
    reelbay_js_textures_lost();
    pictures.clear();
    pictureScale = 0.0f;
    batch.clear();
    runs.clear();
    forgetAfterFrame.clear();
    if (!MakeObjects(error))
        return false;
    lost = false;
    return true;
}

ScreenFit WebRenderer::FitCanvas(Camera& camera) {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(canvas, &cssWidth, &cssHeight);
    // Two pixels per CSS pixel at most: a phone's third is too fine to see and costs more than
    // twice the fill and the pictures' memory.
    const double ratio = std::min(emscripten_get_device_pixel_ratio(), kMaxPixelRatio);
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    if (width != canvasWidth || height != canvasHeight) {
        emscripten_set_canvas_element_size(canvas, width, height);
        canvasWidth = width;
        canvasHeight = height;
    }
    const ScreenFit fit = ScreenFit::Fit({static_cast<float>(cssWidth), static_cast<float>(cssHeight)},
                                         {static_cast<float>(width), static_cast<float>(height)});
    // The screen follows the canvas's shape, and the interface keeps out of the notch and the
    // home indicator (the canvas covers them: the page's viewport-fit=cover).
    camera.SetScreenSize(static_cast<int>(fit.design.x), static_cast<int>(fit.design.y));
    float insets[4] = {0, 0, 0, 0};
    reelbay_js_safe_area(insets);
    camera.SetSafeArea({fit.PointsToDesign(insets[0]), fit.PointsToDesign(insets[1]),
                        fit.PointsToDesign(insets[2]), fit.PointsToDesign(insets[3])});
    return fit;
}

int WebRenderer::PictureFor(std::string_view name, float pixels) {
    auto file = files.find(name);
    if (file == files.end()) {
        if (reportedMissing.emplace(name).second)
            Log::Warn("WebRenderer: no picture named '{}' under data/art; drawing a grey box", name);
        return -1;
    }
    auto found = pictures.find(name);
    if (found == pictures.end())
        found = pictures.emplace(std::string(name), Raster{}).first;
    Raster& picture = found->second;
    if (picture.broken)
        return -1;
    picture.used = drawFrame;
    if (picture.wanted == 0 ||
        (pixels > static_cast<float>(picture.wanted) * 1.2f && picture.wanted < kMaxSide))
        picture.wanted = Bucket(pixels);
    if (picture.wanted != picture.side) {
        // Until the browser has drawn the new size, the old raster stands in.
        const std::string key = file->first + "@" + std::to_string(picture.wanted);
        const int texture = reelbay_js_picture(key.c_str(), file->second.c_str(), picture.wanted);
        if (texture > 0) {
            // The raster of the old size is no longer drawn, once this frame's draws are done.
            if (picture.texture > 0)
                forgetAfterFrame.push_back(file->first + "@" + std::to_string(picture.side));
            picture.texture = texture;
            picture.side = picture.wanted;
        } else if (texture < 0) {
            picture.broken = picture.texture == 0;
            picture.wanted = picture.side;
        }
    }
    return picture.broken ? -1 : picture.texture;
}

void WebRenderer::Triangle(int texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    if (runs.empty() || runs.back().texture != texture)
        runs.push_back({texture, batch.size()});
    batch.push_back(a);
    batch.push_back(b);
    batch.push_back(c);
}

// The frame's vertices go to the GPU in one upload, then one draw per run of one texture: each
// call into WebGL costs the page's main thread far more than the vertices do.
void WebRenderer::Flush() {
    if (!batch.empty()) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(Vertex)), batch.data(),
                     GL_STREAM_DRAW);
        for (size_t i = 0; i < runs.size(); ++i) {
            const size_t end = i + 1 < runs.size() ? runs[i + 1].first : batch.size();
            const int texture = runs[i].texture ? runs[i].texture : static_cast<int>(white);
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(runs[i].first),
                         static_cast<GLsizei>(end - runs[i].first));
        }
    }
    batch.clear();
    runs.clear();
    for (const std::string& key : forgetAfterFrame)
        reelbay_js_forget_picture(key.c_str());
    forgetAfterFrame.clear();
}

void WebRenderer::FillPolygon(const std::vector<Vec2>& points, Rgba c) {
    if (points.size() < 3 || c.a <= 0.0f)
        return;
    // A fan around the average of the points, one triangle per edge. It fills the outline
    // correctly when every edge can be seen straight from that centre, as in any convex shape.
    Vec2 centre;
    for (Vec2 p : points)
        centre += p;
    centre = centre / static_cast<float>(points.size());
    const Vertex middle{centre.x, centre.y, 0, 0, c.r, c.g, c.b, c.a};
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 p = points[i], q = points[(i + 1) % points.size()];
        Triangle(0, middle, {p.x, p.y, 0, 0, c.r, c.g, c.b, c.a}, {q.x, q.y, 0, 0, c.r, c.g, c.b, c.a});
    }
}

void WebRenderer::FillRing(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Rgba c) {
    if (outer.size() != inner.size() || outer.size() < 3 || c.a <= 0.0f)
        return;
    auto at = [&](Vec2 p) { return Vertex{p.x, p.y, 0, 0, c.r, c.g, c.b, c.a}; };
    // Outer and inner points are paired by index, and each step fills the strip between two pairs
    // with two triangles. The last pair joins the first, which closes the ring.
    for (size_t i = 0; i < outer.size(); ++i) {
        size_t j = (i + 1) % outer.size();
        Triangle(0, at(outer[i]), at(inner[i]), at(outer[j]));
        Triangle(0, at(inner[i]), at(inner[j]), at(outer[j]));
    }
}

void WebRenderer::FillRect(float x, float y, float w, float h, Rgba color) {
    if (w > 0 && h > 0)
        FillPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, color);
}

// corners: top-left, top-right, bottom-right, bottom-left of the picture, in output pixels.
void WebRenderer::Textured(int texture, const Vec2 (&corners)[4], Rgba c, const PictureArea& area) {
    const float u0 = area.topLeft.x, u1 = area.bottomRight.x;
    const float v0 = area.topLeft.y, v1 = area.bottomRight.y;
    const Vertex quad[4] = {{corners[0].x, corners[0].y, u0, v0, c.r, c.g, c.b, c.a},
                            {corners[1].x, corners[1].y, u1, v0, c.r, c.g, c.b, c.a},
                            {corners[2].x, corners[2].y, u1, v1, c.r, c.g, c.b, c.a},
                            {corners[3].x, corners[3].y, u0, v1, c.r, c.g, c.b, c.a}};
    Triangle(texture, quad[0], quad[1], quad[2]);
    Triangle(texture, quad[0], quad[2], quad[3]);
}

void WebRenderer::DrawTextCentered(const std::string& text, float fontSize, Rgba color, float x, float y,
                                   float w, float h) {
    int size[2] = {0, 0};
    const int texture = reelbay_js_text_texture(text.c_str(), std::round(fontSize), size);
    if (texture <= 0)
        return;
    const float lw = static_cast<float>(size[0]), lh = static_cast<float>(size[1]);
    const float left = std::round(x + (w - lw) * 0.5f), top = std::round(y + (h - lh) * 0.5f);
    const Vec2 corners[4] = {{left, top}, {left + lw, top}, {left + lw, top + lh}, {left, top + lh}};
    Textured(texture, corners, color);
}

FrameCanvas::Picture WebRenderer::DrawPicture(std::string_view name, float pixels, const Vec2 (&corners)[4],
                                              Rgba color, const PictureArea& area) {
    const int texture = PictureFor(name, pixels);
    if (texture < 0)
        return Picture::Missing;
    if (texture == 0) {
        ++loadingPictures;
        return Picture::Loading;
    }
    Textured(texture, corners, color, area);
    return Picture::Drawn;
}

void WebRenderer::Draw(const Engine& engine, const ScreenFit& box) {
    if (lost)
        return; // nothing can be drawn until the browser restores the context
    // Pictures drawn for a very different scale (a turn of the phone) are drawn again to fit;
    // each old raster stands in until its new one is ready, so no frame goes without its art.
    if (pictureScale <= 0 || box.scale > pictureScale * 1.5f || box.scale < pictureScale / 1.5f) {
        for (auto& [name, picture] : pictures)
            picture.wanted = 0;
        pictureScale = box.scale;
    }
    glViewport(0, 0, canvasWidth, canvasHeight);
    glUseProgram(program);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glUniform2f(sizeUniform, static_cast<float>(canvasWidth), static_cast<float>(canvasHeight));
    glActiveTexture(GL_TEXTURE0);
    glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    loadingPictures = 0;

    PaintFrame(engine, box, frame, *this);
    // The sea ends at the screen: cover whatever spills beside it.
    const float ow = static_cast<float>(canvasWidth), oh = static_cast<float>(canvasHeight);
    const float right = box.offset.x + box.design.x * box.scale,
                bottom = box.offset.y + box.design.y * box.scale;
    FillRect(0, 0, box.offset.x, oh, kSeaFill);
    FillRect(right, 0, ow - right, oh, kSeaFill);
    FillRect(0, 0, ow, box.offset.y, kSeaFill);
    FillRect(0, bottom, ow, oh - bottom, kSeaFill);
    Flush();
    reelbay_js_text_end_frame();
    if (++drawFrame % kSweepEvery == 0)
        ReleaseUnused();
}

void WebRenderer::Finish() const {
    glFinish();
}

void WebRenderer::ReleaseUnused() {
    for (auto it = pictures.begin(); it != pictures.end();) {
        const Raster& picture = it->second;
        if (drawFrame - picture.used <= kKeepFrames || picture.broken) {
            ++it;
            continue;
        }
        for (int side : {picture.side, picture.wanted})
            if (side > 0)
                reelbay_js_forget_picture((it->first + "@" + std::to_string(side)).c_str());
        it = pictures.erase(it);
    }
}

} // namespace reelbay
