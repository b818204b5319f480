#pragma once

namespace reelbay {

// The level map, as the session drives it. The map (ui/levelmap) carries the requests out
// the next time it shows.
class SessionMap {
public:
    virtual ~SessionMap() = default;

    // While blocked the map ignores drags (during a level and in the shop).
    virtual void SetScrollingBlocked(bool blocked) = 0;
    // The stars show the stored progress again.
    virtual void RefreshStars() = 0;
    // The map bear goes back to the star of the highest level.
    virtual void PlaceBearAtMaxLevel() = 0;
    // The map bear sails to the star a win has just opened, and that level starts.
    virtual void SailBearToNewLevel() = 0;
};

} // namespace reelbay
