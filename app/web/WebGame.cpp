#include "app/web/WebGame.h"

#include "app/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/shared/SessionState.h"
#include "platform/web/WebMixer.h"
#include "platform/web/WebPage.h"

#include <algorithm>
#include <cmath>
#include <emscripten/html5.h>
#include <numeric>
#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace reelbay {

namespace {

// How long a display frame may spend making sounds: with a frame of level 50 on a slow phone
// it stays inside 16.7 ms, and the music loops are still ready within a few seconds.
constexpr double kSoundMsPerFrame = 5.0;

std::optional<Key> KeyFromBrowser(std::string_view key) {
    static constexpr std::pair<std::string_view, Key> kKeys[] = {{"Escape", Key::Escape},
                                                                 {" ", Key::Space},
                                                                 {"Enter", Key::Enter},
                                                                 {"Backspace", Key::Backspace},
                                                                 {"ArrowLeft", Key::Left},
                                                                 {"ArrowRight", Key::Right},
                                                                 {"ArrowUp", Key::Up},
                                                                 {"ArrowDown", Key::Down},
                                                                 {"F1", Key::F1},
                                                                 {"F2", Key::F2},
                                                                 {"F3", Key::F3},
                                                                 {"d", Key::D},
                                                                 {"D", Key::D},
                                                                 {"p", Key::P},
                                                                 {"P", Key::P}};
    for (const auto& [name, k] : kKeys)
        if (name == key)
            return k;
    return std::nullopt;
}

} // namespace

// html5.h's callbacks, with the game as their user data. Positions are CSS pixels of the
// canvas, which the screen's fit maps to design pixels.
struct WebInput {
    static WebGame& Game(void* data) { return *static_cast<WebGame*>(data); }

    static EM_BOOL Touch(int type, const EmscriptenTouchEvent* e, void* data) {
        WebGame& game = Game(data);
        Input& input = game.GetEngine().GetInput();
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            if (!t.isChanged)
                continue;
            const Vec2 at =
                game.box.WindowToScreen({static_cast<float>(t.targetX), static_cast<float>(t.targetY)});
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
                // The game has one pointer, and the newest finger is it: a tap while another
                // finger rests ends that one's press here and presses anew, so it counts once.
                if (game.touching)
                    input.QueuePointerUp(at);
                game.touching = true;
                game.finger = t.identifier;
                input.QueuePointerDown(at);
            } else if (game.touching && t.identifier == game.finger) {
                if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                    input.QueuePointerMove(at);
                } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                    input.QueuePointerUp(at);
                    game.touching = false;
                }
            }
        }
        return EM_TRUE; // no emulated mouse events after it, no scrolling or zooming the page
    }

    static EM_BOOL Mouse(int type, const EmscriptenMouseEvent* e, void* data) {
        WebGame& game = Game(data);
        if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE)
            return EM_FALSE;
        Input& input = game.GetEngine().GetInput();
        const Vec2 at =
            game.box.WindowToScreen({static_cast<float>(e->targetX), static_cast<float>(e->targetY)});
        switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            game.mouseDown = true;
            input.QueuePointerDown(at);
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            input.QueuePointerMove(at);
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
        case EMSCRIPTEN_EVENT_MOUSELEAVE:
            if (!game.mouseDown)
                return EM_FALSE;
            game.mouseDown = false;
            input.QueuePointerUp(at);
            break;
        default:
            return EM_FALSE;
        }
        return EM_TRUE;
    }

    static EM_BOOL KeyEvent(int type, const EmscriptenKeyboardEvent* e, void* data) {
        if (e->repeat)
            return EM_FALSE;
        auto key = KeyFromBrowser(e->key);
        if (!key)
            return EM_FALSE;
        Input& input = Game(data).GetEngine().GetInput();
        if (type == EMSCRIPTEN_EVENT_KEYDOWN)
            input.QueueKeyDown(*key);
        else
            input.QueueKeyUp(*key);
        return EM_TRUE;
    }

    static EM_BOOL Visibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
        Game(data).SetHidden(e->hidden != 0);
        return EM_FALSE;
    }

    // Returning true keeps the default away, which is what lets the browser restore it.
    static EM_BOOL ContextLost(int, const void*, void* data) {
        Game(data).OnContextLost();
        return EM_TRUE;
    }

    static EM_BOOL ContextRestored(int, const void*, void* data) {
        Game(data).OnContextRestored();
        return EM_TRUE;
    }

    static EM_BOOL Blur(int, const EmscriptenFocusEvent*, void* data) {
        WebGame& game = Game(data);
        game.GetEngine().GetInput().Reset();
        game.touching = false;
        game.mouseDown = false;
        return EM_FALSE;
    }
};

WebGame::WebGame(std::filesystem::path data, std::filesystem::path save, std::unique_ptr<WebScreen> canvas)
    : saveDir(save), screen(std::move(canvas)), session(std::move(data), std::move(save)) {}

WebGame::~WebGame() = default;

bool WebGame::Start(const Options& options, std::string& error) {
    if (!session.Load(error))
        return false;
    GameSession::Options start;
    start.seed = options.seed;
    start.level = options.level;
    start.canQuit = false; // a page cannot close itself
    // The shipped data passed the desktop's checks; the first frame need not read it all.
    start.skeletonsWhenUsed = true;
    if (options.autoplay)
        start.autoplay = BotSkill::Expert;
    if (!options.input.empty()) {
        auto parsed = InputScript::Parse(options.input, start.scriptName, session.HighestLevel(), error);
        if (!parsed)
            return false;
        start.script = std::move(*parsed);
    }
    if (!options.today.empty() && !(start.today = CalendarDay::Parse(options.today))) {
        error = "today " + Log::Quote(options.today, 24) + ": expected a date as YYYY-MM-DD";
        return false;
    }
    start.systemLocale = options.language;
    if (!screen->Open(error))
        return false;
    auto webMixer =
        std::make_unique<WebMixer>(session.PiecewiseClipRenderer(), [] { return emscripten_get_now(); });
    mixer = webMixer.get();
    if (!session.Start(std::move(start), std::move(webMixer), error))
        return false;
    screen->AttachText(GetEngine());
    session.Runner().SetFrameHook([this](uint64_t, std::string&) {
        AfterStep();
        return true;
    });
    if (options.stateEvery > 0)
        session.Runner().SetStateReport(options.stateEvery,
                                        [this](uint64_t) { reelbay_js_state_line(State().c_str()); });

    ListenToInput();
    SyncIfSaved();
    Draw();
    return true;
}

void WebGame::ListenToInput() {
    const char* canvas = "#screen";
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, &WebInput::Touch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, &WebInput::Touch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, &WebInput::Touch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, &WebInput::Touch);
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, &WebInput::Mouse);
    emscripten_set_mousemove_callback(canvas, this, EM_TRUE, &WebInput::Mouse);
    emscripten_set_mouseup_callback(canvas, this, EM_TRUE, &WebInput::Mouse);
    emscripten_set_mouseleave_callback(canvas, this, EM_TRUE, &WebInput::Mouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebInput::KeyEvent);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebInput::KeyEvent);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, &WebInput::Visibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebInput::Blur);
    emscripten_set_webglcontextlost_callback(canvas, this, EM_TRUE, &WebInput::ContextLost);
    emscripten_set_webglcontextrestored_callback(canvas, this, EM_TRUE, &WebInput::ContextRestored);
    reelbay_js_listen_page();
}

bool WebGame::StepOnce() {
    if (stepFailed)
        return false;
    std::string error;
    if (!session.Step(error)) {
        Log::Error("reelbay: {}", error);
        stepFailed = true;
        return false;
    }
    return true;
}

void WebGame::AfterStep() {
    if (releaseEscape) {
        GetEngine().GetInput().QueueKeyUp(Key::Escape);
        releaseEscape = false;
    }
    // From the first win on the player has progress worth keeping.
    if (!askedToKeepStorage && SessionOf(GetEngine()).uiState == UIStates::Win) {
        askedToKeepStorage = true;
        reelbay_js_keep_storage();
    }
}

bool WebGame::AnimationFrame(double nowMs) {
    const double real = lastFrameMs > 0 ? (nowMs - lastFrameMs) / 1000.0 : 0.0;
    lastFrameMs = nowMs;
    DisplayFrame(real);
    return !stopped;
}

void WebGame::DisplayFrame(double realSeconds) {
    if (stopped)
        return;
    if (hidden) {
        session.ResetClock();
        // Only turned: the paused game is still drawn under the page's card, in the new shape.
        if (hiddenReasons == kTurned)
            Draw();
        return;
    }
    std::string error;
    if (!stepFailed && !session.Advance(realSeconds, error)) {
        Log::Error("reelbay: {}", error);
        stepFailed = true;
    }
    Draw();
    // Sounds are made on this thread, between the frames; not while pictures are still loading,
    // which would hold up the first screens.
    if (!screen->PicturesLoading())
        mixer->Pump(kSoundMsPerFrame);
}

bool WebGame::Step(int frames) {
    if (stopped)
        return false;
    bool ok = true;
    for (int i = 0; i < frames && ok; ++i)
        ok = StepOnce();
    Draw();
    mixer->Pump(kSoundMsPerFrame);
    return ok;
}

void WebGame::Draw() {
    box = screen->Fit(GetEngine().GetCamera());
    screen->Draw(GetEngine(), box);
    SyncIfSaved();
}

std::string WebGame::Text(const std::string& key) const {
    return session.Text(key);
}

std::string WebGame::State() const {
    return session.State().dump();
}

void WebGame::Back() {
    GetEngine().GetInput().QueueKeyDown(Key::Escape);
    releaseEscape = true;
}

void WebGame::Flush() {
    session.Flush();
    SyncIfSaved();
}

void WebGame::SetHidden(bool hide) {
    HideFor(kPageHidden, hide);
}

void WebGame::SetTurned(bool turned) {
    if (stopped)
        return;
    // The level waits under its pause panel while the page asks for the phone to be turned
    // back, and the player finds it there afterwards. (Standing still drops the input queued
    // so far, so the pause is asked for after it.)
    HideFor(kTurned, turned);
    const SessionState& played = SessionOf(GetEngine());
    if (turned && played.uiState == UIStates::Game && played.isRunningTime && !releaseEscape)
        Back();
}

void WebGame::OnContextLost() {
    Log::Warn("reelbay: the browser lost the WebGL context; the game waits until it is back");
    screen->ContextLost();
    HideFor(kContextLost, true);
}

void WebGame::OnContextRestored() {
    std::string error;
    if (!screen->ContextRestored(error)) {
        Log::Error("reelbay: the WebGL context came back but cannot be drawn on: {}", error);
        return;
    }
    Log::Info("reelbay: the WebGL context is back; its textures are drawn again");
    HideFor(kContextLost, false);
    Draw();
}

void WebGame::HideFor(unsigned reason, bool hide) {
    if (stopped)
        return;
    const unsigned before = hiddenReasons;
    hiddenReasons = hide ? hiddenReasons | reason : hiddenReasons & ~reason;
    if ((before != 0) == (hiddenReasons != 0))
        return;
    hidden = hiddenReasons != 0;
    if (hidden) {
        GetEngine().SetApplicationPaused(true);
        mixer->PauseAll();
        GetEngine().GetInput().Reset();
        touching = mouseDown = false;
        // Whatever reached the folder goes to the storage now: the page may be closing.
        reelbay_js_sync();
    } else {
        // The time spent hidden is not played: the session's clock forgets what it had not
        // stepped, and the next animation frame only starts the frame clock again.
        lastFrameMs = 0;
        GetEngine().SetApplicationPaused(false);
        mixer->ResumeAll();
        // Whoever comes back to a level finds it paused, not running on under their eyes.
        const SessionState& played = SessionOf(GetEngine());
        if (played.uiState == UIStates::Game && played.isRunningTime && !releaseEscape)
            Back();
    }
}

void WebGame::Stop() {
    HideFor(kPageHidden, true);
    stopped = true;
}

void WebGame::SyncIfSaved() {
    struct stat info {};
    if (::stat((saveDir / "store.json").c_str(), &info) != 0)
        return;
    const auto node = static_cast<uint64_t>(info.st_ino);
    const auto time = static_cast<int64_t>(info.st_mtime);
    if (node == savedNode && time == savedTime)
        return;
    savedNode = node;
    savedTime = time;
    reelbay_js_sync();
}

std::string WebGame::MeasureFrames(int frames, int level) {
    // A level starts as the script's do, at the end of a frame the scene has already run.
    const int highestLevel = session.HighestLevel();
    if (level < 1 || level > highestLevel)
        return nlohmann::json{{"error", "level " + std::to_string(level) + ": the levels are 1 to " +
                                            std::to_string(highestLevel)}}
            .dump();
    if (GetEngine().GetTime().FrameCount() == 0)
        StepOnce();
    session.Scene().StartLevel(level);
    const SessionState& played = SessionOf(GetEngine());
    for (int i = 0; i < 600 && !(played.uiState == UIStates::Game && played.currentLevel == level); ++i)
        StepOnce();
    std::vector<double> times;
    times.reserve(static_cast<size_t>(std::max(frames, 0)));
    for (int i = 0; i < frames; ++i) {
        const double begin = emscripten_get_now();
        StepOnce();
        box = screen->Fit(GetEngine().GetCamera());
        screen->Draw(GetEngine(), box);
        screen->Finish();
        times.push_back(emscripten_get_now() - begin);
    }
    if (times.empty())
        return R"({"meanMs":0,"p95Ms":0,"maxMs":0})";
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const double p95 = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
    nlohmann::json result{{"meanMs", mean}, {"p95Ms", p95}, {"maxMs", sorted.back()}};
    return result.dump();
}

} // namespace reelbay
