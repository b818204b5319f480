/*
 * Turns a named animation into a pose in two stages: Update moves the current entry's track time
 * on and starts queued entries, then Apply samples the timelines at that time and writes bones and
 * slots. SetAnimation and AddAnimation look the name up before changing anything, and an entry
 * becomes current only through MakeCurrent. Callers share the entries and may keep them longer
 * than the skeleton data, so an entry leaving the track loses its pointer into that data. A queued
 * entry's start is measured in the track time of the entry before it.
 */
#include "engine/animation/AnimationState.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

namespace {

using Curve = SkeletonData::Curve;

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)};
}
Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// Index of the last key at or before `time`; 0 before the first key (which then holds).
template <typename V>
size_t KeyAt(const std::vector<SkeletonData::Key<V>>& keys, float time) {
    // Keys must be sorted by time. With keys at 0, 0.5 and 1 and time 0.5, upper_bound gives the
    // third key, so the result is index 1.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const SkeletonData::Key<V>& k) { return t < k.time; });
    return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

// Needs at least one key, so callers test for empty first. Keys of 0 at 0 s and 8 at 0.5 s give 2
// at 0.125 s, unless the first is stepped.
template <typename V>
V Sample(const std::vector<SkeletonData::Key<V>>& keys, float time) {
    size_t i = KeyAt(keys, time);
    const auto& a = keys[i];
    // The last test matters before the first key, where KeyAt also returns 0 and blending would
    // extrapolate backwards.
    if (i + 1 == keys.size() || a.curve == Curve::Stepped || time <= a.time)
        return a.value;
    const auto& b = keys[i + 1];
    // The divisor is above zero, since a.time < time < b.time by this point.
    return Mix(a.value, b.value, (time - a.time) / (b.time - a.time));
}

// CurrentAnimationName returns a reference, so the empty name needs a string that outlives the
// call.
const std::string kNoName;

} // namespace

double AnimationState::PlayEnd(const AnimationTrackEntry& entry) {
    double t = entry.trackTime;
    double d = entry.duration;
    // No length means no loop end to find, and the division below would be by zero.
    if (d <= 0)
        return t;
    // A play already past its end gives the present time, so the entry queued behind it can start
    // at once.
    if (!entry.loop)
        return std::max(d, t);
    // A loop that has reached its end within the tolerance counts as ended, as in IsComplete.
    return d * (std::floor((t + AnimationTrackEntry::kTimeTolerance) / d) + 1);
}

void AnimationState::SetData(const SkeletonData* newData) {
    // Must come before the switch, as the entries point into the old data.
    ClearTracks();
    data = newData;
}

bool AnimationState::CheckTrack(int trackIndex, std::string_view operation) const {
    if (trackIndex == 0)
        return true;
    Log::Warn("AnimationState: {} on track {} of skeleton '{}': only track 0 plays", operation, trackIndex,
              data ? data->AssetName() : std::string());
    return false;
}

const SkeletonData::Animation* AnimationState::Find(std::string_view animationName) const {
    if (!data) {
        Log::Warn("AnimationState: no skeleton data to play animation '{}'", animationName);
        return nullptr;
    }
    const SkeletonData::Animation* animation = data->FindAnimation(animationName);
    if (!animation)
        Log::Warn("AnimationState: skeleton '{}' has no animation '{}'", data->AssetName(), animationName);
    return animation;
}

std::shared_ptr<AnimationTrackEntry> AnimationState::MakeEntry(const SkeletonData::Animation& animation,
                                                               bool loop, float delay) const {
    auto entry = std::make_shared<AnimationTrackEntry>();
    entry->name = animation.name;
    // Points at the animation inside the skeleton data, which therefore has to stay alive while
    // the entry is on the track.
    entry->animation = &animation;
    entry->loop = loop;
    entry->delay = delay;
    entry->duration = animation.duration;
    return entry;
}

void AnimationState::MakeCurrent(std::shared_ptr<AnimationTrackEntry> entry, double trackTime) {
    // The old entry is only detached; a caller may still hold it, and its track time stays where
    // it stopped.
    if (current) {
        current->current = false;
        current->animation = nullptr;
    }
    current = std::move(entry);
    current->current = true;
    current->trackTime = trackTime;
}

std::shared_ptr<AnimationTrackEntry> AnimationState::SetAnimation(int trackIndex,
                                                                  std::string_view animationName, bool loop) {
    if (!CheckTrack(trackIndex, "SetAnimation"))
        return nullptr;
    const SkeletonData::Animation* animation = Find(animationName);
    if (!animation)
        return nullptr;
    for (auto& queued : queue)
        queued->animation = nullptr;
    queue.clear();
    MakeCurrent(MakeEntry(*animation, loop, 0), 0);
    return current;
}

std::shared_ptr<AnimationTrackEntry>
AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay) {
    if (!CheckTrack(trackIndex, "AddAnimation"))
        return nullptr;
    const SkeletonData::Animation* animation = Find(animationName);
    if (!animation)
        return nullptr;
    auto entry = MakeEntry(*animation, loop, delay);
    // Only the wait is clamped: with a delay of -0.5 the entry waits 0 s, while Delay() still
    // reports -0.5.
    double wait = std::max(0.0, static_cast<double>(delay));
    // With no earlier entry to measure from, the delay is counted down in delayLeft. The entry is
    // already current meanwhile, so Apply shows its first moment.
    if (!current) {
        MakeCurrent(entry, 0);
        entry->delayLeft = wait;
        return entry;
    }
    const AnimationTrackEntry& before = queue.empty() ? *current : *queue.back();
    // A 1 s loop at track time 2.3 ends its play at 3, so a delay of 0.5 gives 3.5. An entry still
    // queued has track time 0, which yields its first end.
    entry->startAfter = PlayEnd(before) + wait;
    queue.push_back(entry);
    return entry;
}

std::shared_ptr<AnimationTrackEntry> AnimationState::GetCurrent(int trackIndex) const {
    return trackIndex == 0 ? current : nullptr;
}

const std::string& AnimationState::CurrentAnimationName() const {
    return current ? current->name : kNoName;
}

void AnimationState::ClearTracks() {
    for (auto& queued : queue)
        queued->animation = nullptr;
    queue.clear();
    if (current) {
        current->current = false;
        current->animation = nullptr;
        current.reset();
    }
}

void AnimationState::Update(float deltaSeconds) {
    if (!current)
        return;
    double step = std::max(0.0, static_cast<double>(deltaSeconds));
    // What the delay does not use up goes to the track time: 0.010 s left and a step of 0.016 s
    // advance it by 0.006 s.
    if (current->delayLeft > 0) {
        double used = std::min(current->delayLeft, step);
        current->delayLeft -= used;
        step -= used;
    }
    current->trackTime += step;
    // Loops because one long step can pass several short entries. The tolerance is the one
    // IsComplete uses, so with no delay a follower starts on the frame its predecessor completes.
    while (!queue.empty() &&
           current->trackTime + AnimationTrackEntry::kTimeTolerance >= queue.front()->startAfter) {
        // Reaching 1.02 against a start of 1.0 carries 0.02 s over. The tolerance can let an entry
        // start slightly early, hence the floor at 0.
        double overshoot = std::max(0.0, current->trackTime - queue.front()->startAfter);
        auto next = std::move(queue.front());
        queue.pop_front();
        MakeCurrent(std::move(next), overshoot);
    }
}

bool AnimationState::Apply(Skeleton& skeleton) const {
    // Timelines address bones and slots by index, which fits only a skeleton made from this same
    // data.
    if (!current || !current->animation || &skeleton.Data() != data)
        return false;
    const SkeletonData::Animation& animation = *current->animation;
    const float time = current->AnimationTime();
    // Timelines write only the parts they have keys for, so without this reset the previous
    // animation's values would linger.
    skeleton.SetBonesToSetupPose();
    skeleton.SetSlotsToSetupPose();
    const auto& bones = data->Bones();
    for (const auto& timeline : animation.bones) {
        const SkeletonData::Bone& setup = bones[static_cast<size_t>(timeline.bone)];
        Skeleton::BonePose& pose = skeleton.LocalPose(timeline.bone);
        if (!timeline.translate.empty()) {
            // Offsets are added to the setup values, not to the present pose, so the result
            // depends on the time alone and does not build up over frames.
            Vec2 offset = Sample(timeline.translate, time);
            pose.x = setup.x + offset.x;
            pose.y = setup.y + offset.y;
        }
        if (!timeline.rotate.empty())
            pose.rotation = setup.rotation + Sample(timeline.rotate, time);
        if (!timeline.scale.empty()) {
            Vec2 factor = Sample(timeline.scale, time);
            pose.scaleX = setup.scaleX * factor.x;
            pose.scaleY = setup.scaleY * factor.y;
        }
    }
    for (const auto& timeline : animation.slots) {
        if (!timeline.color.empty())
            skeleton.SetSlotColor(timeline.slot, Sample(timeline.color, time));
        if (!timeline.attachment.empty()) {
            // Names cannot be blended, so the key in force is used as it is; an empty name passes
            // null for the attachment.
            const std::string& name = timeline.attachment[KeyAt(timeline.attachment, time)].value;
            skeleton.SetSlotAttachment(timeline.slot, name.empty() ? nullptr : &name);
        }
    }
    // Has to follow the timelines, since it works from the local poses they have just written.
    skeleton.UpdateWorldTransform();
    return true;
}

} // namespace reelbay
