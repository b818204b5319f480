#pragma once

#include "engine/core/Component.h"

namespace reelbay {

// The level map's sideways drag and glide. While blocked it ignores the pointer and keeps
// its position (the session blocks it during a level and in the shop).
class SelectLevelHorizontalScrolling : public Component {
public:
    bool IsBlocked() const { return isBlocked; }
    void SetIsBlocked(bool blocked) { isBlocked = blocked; }

private:
    bool isBlocked = false;
};

} // namespace reelbay
