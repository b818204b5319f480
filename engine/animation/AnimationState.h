#pragma once

#include "engine/animation/AnimationTrackEntry.h"
#include "engine/animation/Skeleton.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace reelbay {

// Plays a SkeletonData's animations by name on track 0 (the only track the game uses; any
// other index logs and is refused). Switching is instant: there is no mixing.
//
//  - SetAnimation replaces the current entry at once and drops anything queued; the old
//    entry stops being current and stops advancing.
//  - AddAnimation queues after the last entry on the track (the current one, or the last
//    queued one). The queued entry starts when the entry before it reaches the end of the
//    play it is in when the new one is queued, plus `delay` seconds (a delay below 0 counts
//    as 0): for a non-looping entry its duration (at once if already past it), for a
//    looping one the end of the loop in progress. It starts with the time by which the
//    entry before overshot that point, so a chain of entries keeps frame-exact timing.
//    With nothing on the track it becomes current at once and starts to advance after the
//    delay.
//  - Update(dt) advances the current entry and starts queued ones whose time has come;
//    Apply(skeleton) poses the skeleton from the current entry.
//
// Unknown animation names log one line naming the skeleton and the animation, return null
// and change nothing.
class AnimationState {
public:
    explicit AnimationState(const SkeletonData* skeletonData = nullptr) : data(skeletonData) {}

    // Changes the data animations are looked up in; clears the tracks.
    void SetData(const SkeletonData* newData);
    const SkeletonData* Data() const { return data; }

    std::shared_ptr<AnimationTrackEntry> SetAnimation(int trackIndex, std::string_view animationName,
                                                      bool loop);
    std::shared_ptr<AnimationTrackEntry> AddAnimation(int trackIndex, std::string_view animationName,
                                                      bool loop, float delay);
    // The current entry of the track; null when it is empty.
    std::shared_ptr<AnimationTrackEntry> GetCurrent(int trackIndex = 0) const;
    // Name of track 0's current animation; empty when nothing plays.
    const std::string& CurrentAnimationName() const;
    // Empties the track and its queue. The skeleton keeps its last pose.
    void ClearTracks();

    // Advances by `deltaSeconds` (negative counts as 0).
    void Update(float deltaSeconds);
    // Poses `skeleton` from the current entry at its animation time: every bone and slot
    // starts from the setup pose, then the animation's timelines apply (translate and rotate
    // add to the setup values, scale multiplies them, colour and attachment keys replace
    // them), then the skeleton-space transforms are updated. With nothing on the track, or a
    // skeleton of other data, the skeleton is left as it is and the result is false.
    bool Apply(Skeleton& skeleton) const;

private:
    bool CheckTrack(int trackIndex, std::string_view operation) const;
    const SkeletonData::Animation* Find(std::string_view animationName) const;
    std::shared_ptr<AnimationTrackEntry> MakeEntry(const SkeletonData::Animation& animation, bool loop,
                                                   float delay) const;
    // Where the play that `entry` is in ends, in its own track time.
    static double PlayEnd(const AnimationTrackEntry& entry);
    void MakeCurrent(std::shared_ptr<AnimationTrackEntry> entry, double trackTime);

    const SkeletonData* data;
    std::shared_ptr<AnimationTrackEntry> current;
    std::deque<std::shared_ptr<AnimationTrackEntry>> queue;
};

} // namespace reelbay
