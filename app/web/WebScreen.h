#pragma once

#include "platform/common/ScreenFit.h"

#include <string>

namespace reelbay {

class Camera;
class Engine;

// What the browser's game draws on: the page's canvas through WebGL2 in the browser build
// (WebRenderer), a stand-in where the frontend's logic is tested on the host.
class WebScreen {
public:
    virtual ~WebScreen() = default;
    // Makes the drawing context; false with one line in `error`.
    virtual bool Open(std::string& error) = 0;
    // Gives every UI layout of the scene the page's text measure.
    virtual void AttachText(Engine& engine) = 0;
    // Fits the canvas to its size on the page and the camera's screen to the canvas's shape
    // (and its safe area); the fit for this frame, in CSS pixels.
    virtual ScreenFit Fit(Camera& camera) = 0;
    virtual void Draw(const Engine& engine, const ScreenFit& box) = 0;
    // The context went away / came back (false with one line in `error` when it cannot draw).
    virtual void ContextLost() = 0;
    virtual bool ContextRestored(std::string& error) = 0;
    // True while pictures the last frame asked for are still being made.
    virtual bool PicturesLoading() const = 0;
    // Waits until what was drawn is on the screen (a measured frame includes the raster).
    virtual void Finish() = 0;
};

} // namespace reelbay
