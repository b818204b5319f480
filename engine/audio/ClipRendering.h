#pragma once

#include "engine/audio/SoundClip.h"

#include <functional>
#include <memory>

namespace reelbay {

// A clip's samples made a piece at a time, so that a thread which also draws the frames can
// spread the work over them and stop between pieces. Each Step does one small piece.
class ClipRendering {
public:
    virtual ~ClipRendering() = default;
    // Does the next piece; true once the samples are made (and on every call after that).
    virtual bool Step() = 0;
    // The clip with its samples, once Step said true.
    virtual SoundClipPtr Result() const = 0;
};

using StartClipRendering = std::function<std::unique_ptr<ClipRendering>(const SoundClip&)>;

} // namespace reelbay
