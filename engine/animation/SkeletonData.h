#pragma once

#include "engine/core/DataAsset.h"
#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

// A skeleton as the artist made it: bones, slots, skins and animations. Shared by every
// SkeletonAnimator that shows it; never changed while the game runs.
//
// Units: skeleton units are world units (1 unit = 1 world unit at object scale 1), so a
// 0.55-unit fish is 0.55 units long in the file. Angles are degrees, counter-clockwise; y is up.
//
// JSON format (every number optional unless marked; unknown members are errors, so a typo
// in a field name is caught at load time):
//
//   {
//     "bones": [                              // parents before children; the first is usually the root
//       { "name": "root" },
//       { "name": "body", "parent": "root", "x": 0, "y": 0.2, "rotation": 0, "scaleX": 1, "scaleY": 1 }
//     ],
//     "slots": [                              // draw order: first is drawn first (at the back)
//       { "name": "body", "bone": "body", "color": "#FFFFFF", "attachment": "body" }
//     ],                                      // "color" "#RRGGBB" or "#RRGGBBAA"; "attachment" may be absent
//     (nothing shown) "skins": {                              // skin -> slot -> attachment name ->
//     attachment
//       "default": { "body": { "body": { "image": "bear_body", "x": 0, "y": 0, "rotation": 0,
//                                        "width": 0.8, "height": 1.0 } } },
//       "red":     { "body": { "body": { "image": "bear_body_red", "width": 0.8, "height": 1.0 } } }
//     },                                      // "image" (an art name) defaults to the attachment name
//     "animations": {
//       "idle": {
//         "duration": 1.0,                    // seconds; defaults to the last key's time
//         "bones": { "body": {
//           "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 0.5, "y": 0.05 }, { "time": 1 } ],
//           "rotate":    [ { "time": 0, "value": 0, "curve": "stepped" }, { "time": 0.5, "value": 5 } ],
//           "scale":     [ { "time": 0, "x": 1, "y": 1 } ] } },
//         "slots": { "body": {
//           "color":      [ { "time": 0, "color": "#FFFFFF" }, { "time": 1, "color": "#FFFFFF80" } ],
//           "attachment": [ { "time": 0, "name": "body" }, { "time": 0.9, "name": null } ] } }
//       }
//     }
//   }
//
// Bone values are the setup pose; the local transform is translate, then rotate, then scale.
// Bone timeline values are relative to the setup pose: translate adds to x/y, rotate adds
// degrees (no wrapping, so 0 to 360 is one full turn), scale multiplies (scale keys default
// to x = y = 1, translate keys to 0). Colour and attachment keys replace the slot's setup
// values. "curve" says how a key blends into the next one: "linear" (the default) or
// "stepped" (hold the value until the next key). Before the first key a timeline holds the
// first key's value, after the last the last one's. Attachment keys always step; "name": null
// hides the slot. Key times are seconds in [0, duration], in non-decreasing order.
// A slot's attachment names are looked up in the chosen skin first, then in "default".
class SkeletonData : public DataAsset {
public:
    enum class Curve : uint8_t { Linear, Stepped };

    template <typename V>
    struct Key {
        float time = 0;
        V value{};
        Curve curve = Curve::Linear;
    };

    struct Bone {
        std::string name;
        int parent = -1; // index of an earlier bone, -1 for a root
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        Rgba color;
        std::string attachment; // empty: nothing shown
    };
    struct Attachment {
        std::string image;
        float x = 0, y = 0, rotation = 0, width = 1, height = 1;
    };
    struct Skin {
        std::string name;
        // One map per slot (indexed like slots): attachment name -> attachment.
        std::vector<std::map<std::string, Attachment, std::less<>>> attachments;
        const Attachment* Find(int slot, std::string_view attachmentName) const;
    };
    struct BoneTimeline {
        int bone = 0;
        std::vector<Key<Vec2>> translate;
        std::vector<Key<float>> rotate;
        std::vector<Key<Vec2>> scale;
    };
    struct SlotTimeline {
        int slot = 0;
        std::vector<Key<Rgba>> color;
        std::vector<Key<std::string>> attachment; // always stepped; empty name hides the slot
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> slots;
    };

    SkeletonData() = default;

    // Reads the JSON format above. On failure the data stays as it was and `error` (when
    // given) gets one line naming the file, the field and the value, e.g.
    //   bear.json: bones[3].parent "hip" is not a bone declared before it
    bool LoadFromFile(const std::filesystem::path& path, std::string* error = nullptr);
    // The same from text; `source` names the file in messages.
    bool LoadFromJson(std::string_view text, std::string_view source, std::string* error = nullptr);

    // Leaves `path` unread until any of the data is first asked for, then reads it as
    // LoadFromFile does; a bad file logs its line and shows as an empty skeleton. For a
    // folder checked elsewhere, where reading all of it would hold up the start. Reading on
    // first use writes to the data: such a skeleton belongs to one thread.
    void ReadWhenFirstUsed(std::filesystem::path path);

    // Takes the skeleton, skins and animations of `other` (a copy; the asset name stays).
    void CopyFrom(const SkeletonData& other);

    const std::vector<Bone>& Bones() const { return Read().bones; }
    const std::vector<Slot>& Slots() const { return Read().slots; }
    const std::vector<Skin>& Skins() const { return Read().skins; }
    const std::vector<Animation>& Animations() const { return Read().animations; }

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    // The "default" skin; never null once loaded (an empty one when the file has none).
    const Skin* DefaultSkin() const;
    const Animation* FindAnimation(std::string_view name) const;

private:
    friend class SkeletonDataReader;

    const SkeletonData& Read() const {
        if (!unread.empty())
            ReadUnread();
        return *this;
    }
    void ReadUnread() const;

    std::filesystem::path unread; // the file still to read, when it waits for its first use
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins; // "default" first
    std::vector<Animation> animations;
};

} // namespace reelbay
