#pragma once

namespace reelbay {

// What the bear and the rod ask of the game's controller (GameState), declared here so that
// the angler knows nothing of the session that drives it.
class AnglerHost {
public:
    // Shows the screen that belongs to the session's interface state.
    virtual void setUI() = 0;
    // The boat the player sails, as an index into the rod's offsets.
    virtual int SelectedBoatIndex() const = 0;

protected:
    ~AnglerHost() = default;
};

} // namespace reelbay
