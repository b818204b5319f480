// The browser build's entry points, called by reelbay-api.js once the player's folder has
// been loaded from the browser's storage (IDBFS at /save) and the web font is there.

#include "app/web/WebGame.h"
#include "engine/base/Log.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebRenderer.h"

#include <cstdlib>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <memory>
#include <mutex>
#include <spdlog/sinks/base_sink.h>
#include <string>

using namespace reelbay;

namespace {

constexpr const char* kDataRoot = "/data";
constexpr const char* kSaveDir = "/save";

// The game's log lines go to the browser's console, by their level.
class ConsoleSink final : public spdlog::sinks::base_sink<std::mutex> {
protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const std::string text(msg.payload.data(), msg.payload.size());
        const int level = msg.level >= spdlog::level::err ? 2 : msg.level == spdlog::level::warn ? 1 : 0;
        reelbay_js_log(level, text.c_str());
    }
    void flush_() override {}
};

// The page's canvas, drawn with WebGL2.
class CanvasScreen final : public WebScreen {
public:
    explicit CanvasScreen(const std::filesystem::path& dataRoot) : renderer(dataRoot) {}
    bool Open(std::string& error) override { return renderer.Open("#screen", error); }
    void AttachText(Engine& engine) override { renderer.AttachText(engine); }
    ScreenFit Fit(Camera& camera) override { return renderer.FitCanvas(camera); }
    void Draw(const Engine& engine, const ScreenFit& box) override { renderer.Draw(engine, box); }
    void ContextLost() override { renderer.ContextLost(); }
    bool ContextRestored(std::string& error) override { return renderer.ContextRestored(error); }
    bool PicturesLoading() const override { return renderer.PicturesLoading(); }
    void Finish() override { renderer.Finish(); }

private:
    WebRenderer renderer;
};

std::unique_ptr<WebGame> game;
std::string answer; // what the last call hands back to the page as text

EM_BOOL AnimationFrame(double nowMs, void*) {
    return game->AnimationFrame(nowMs) ? EM_TRUE : EM_FALSE; // a stopped game ends its loop
}

} // namespace

extern "C" {

// Starts the game; "" when it plays, else the one line that says why it cannot.
EMSCRIPTEN_KEEPALIVE const char* reelbay_start(double seed, int level, int autoplay, int manual,
                                               int stateEvery, const char* input, const char* today,
                                               const char* language) {
    if (game)
        return "the game has already started";
    setenv("REELBAY_DATA", kDataRoot, 1);
    Log::SetConsoleQuiet(true);
    spdlog::get("reelbay")->sinks().push_back(std::make_shared<ConsoleSink>());
    Log::InitWithFile(kSaveDir);

    WebGame::Options options;
    options.seed = static_cast<uint64_t>(seed);
    Log::Info("reelbay: seed {}", options.seed);
    options.level = level;
    options.autoplay = autoplay != 0;
    options.manual = manual != 0;
    options.stateEvery = stateEvery > 0 ? static_cast<uint64_t>(stateEvery) : 0;
    options.input = input ? input : "";
    options.today = today ? today : "";
    options.language = language ? language : "";
    game = std::make_unique<WebGame>(kDataRoot, kSaveDir, std::make_unique<CanvasScreen>(kDataRoot));
    answer.clear();
    if (!game->Start(options, answer)) {
        Log::Error("reelbay: {}", answer);
        game.reset(); // nothing half-built answers the page's later calls
        return answer.c_str();
    }
    if (!options.manual)
        emscripten_request_animation_frame_loop(&AnimationFrame, nullptr);
    return "";
}

EMSCRIPTEN_KEEPALIVE int reelbay_step(int frames) {
    return game && game->Step(frames) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void reelbay_draw() {
    if (game)
        game->Draw();
}

EMSCRIPTEN_KEEPALIVE const char* reelbay_state() {
    answer = game ? game->State() : "null";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* reelbay_text(const char* key) {
    answer = game ? game->Text(key ? key : "") : std::string(key ? key : "");
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void reelbay_back() {
    if (game)
        game->Back();
}

EMSCRIPTEN_KEEPALIVE void reelbay_flush() {
    if (game)
        game->Flush();
}

EMSCRIPTEN_KEEPALIVE void reelbay_page_hidden(int hidden) {
    if (game)
        game->SetHidden(hidden != 0);
}

// Another tab owns the save now (the page no longer writes to the browser's storage).
EMSCRIPTEN_KEEPALIVE void reelbay_turned(int turned) {
    if (game)
        game->SetTurned(turned != 0);
}

EMSCRIPTEN_KEEPALIVE void reelbay_stop() {
    if (game)
        game->Stop();
}

EMSCRIPTEN_KEEPALIVE const char* reelbay_measure(int frames, int level) {
    answer = game ? game->MeasureFrames(frames, level) : "null";
    return answer.c_str();
}

} // extern "C"
