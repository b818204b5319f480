/*
 * Loads a skeleton's JSON into tables of bones, slots, skins and animations, and finds entries in
 * them by name. The text is parsed into a document, and a short-lived reader checks it and builds
 * its own tables, which it hands over at the very end. The sections are read in order of
 * dependence: slots name bones, skins name slots, and animations name bones, slots and
 * attachments. Problems travel as exceptions inside the file and leave it as false with a message.
 * A load can also be postponed by storing just the path, in which case a failure is logged
 * instead.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/base/JsonField.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace reelbay {

namespace {

// Passes the name through a JSON string, so that messages show it in the same form as values taken
// from the file.
std::string Quoted(std::string_view text) {
    return JsonField::Show(nlohmann::json(std::string(text)));
}

// Larger values would only turn into infinities once the pose is computed.
constexpr double kLargestNumber = 1e30;
// A part's width and height, in skeleton units: the largest part of the game is about 3, the
// whole view about 10 high. Far larger is a typo, and would overflow the part's raster size.
constexpr float kLargestPart = 100.0f;

} // namespace

// Turns the parsed JSON into the data's tables. Every check throws a JsonReadError naming the
// field and the value; nothing is written to the asset unless the whole file is good.
class SkeletonDataReader {
public:
    // The order matters: each step looks names up in the tables filled before it. Slots are read
    // before skins, so their setup attachments can only be checked in a separate pass at the end.
    void Read(const JsonField& root, SkeletonData& out) {
        root.OnlyMembers({"bones", "slots", "skins", "animations"});
        ReadBones(root);
        ReadSlots(root);
        ReadSkins(root);
        ReadAnimations(root);
        CheckSlotAttachments(root);
        // Moving empties the reader's tables, so one reader serves one Read.
        out.bones = std::move(bones);
        out.slots = std::move(slots);
        out.skins = std::move(skins);
        out.animations = std::move(animations);
    }

private:
    // An optional list or object: absent is empty.
    static std::vector<JsonField> Array(const JsonField& object, std::string_view key) {
        auto field = object.Optional(key);
        return field ? field->Elements(0, "an array") : std::vector<JsonField>{};
    }
    static std::vector<std::pair<std::string, JsonField>> Object(const JsonField& object,
                                                                 std::string_view key) {
        auto field = object.Optional(key);
        return field ? field->Members() : std::vector<std::pair<std::string, JsonField>>{};
    }

    static float Number(const JsonField& object, std::string_view key, float fallback) {
        auto field = object.Optional(key);
        if (!field)
            return fallback;
        const float value = field->Number();
        // Compares the magnitude, so large negative values fail too, and so does an infinity.
        if (std::fabs(value) > kLargestNumber)
            field->Expected("a number");
        return value;
    }

    static float NonNegative(const JsonField& object, std::string_view key, float fallback) {
        const float value = Number(object, key, fallback);
        // Only a value from the file can be negative here, because callers pass a fallback of at
        // least 0. That is why the member can be fetched again for the message without checking
        // that it exists.
        if (value < 0)
            object.Member(key).Expected("a number >= 0");
        return value;
    }

    // An absent size is 1 unit, not 0, so a part that gives no size still shows.
    static float PartSize(const JsonField& object, std::string_view key) {
        auto field = object.Optional(key);
        return field ? field->Between(0.0f, kLargestPart) : 1.0f;
    }

    // Keeps "absent" apart from a name so each caller can choose its own meaning: no parent for a
    // bone, no attachment for a slot, the attachment's own name for an image.
    static std::optional<std::string> Text(const JsonField& object, std::string_view key) {
        auto field = object.Optional(key);
        if (!field)
            return std::nullopt;
        return field->Name();
    }

    static Rgba Color(const JsonField& object, std::string_view key) {
        Rgba color;
        auto field = object.Optional(key);
        // The order of the tests matters: the text is read only once the field is known to be a
        // string. An absent colour keeps Rgba's default.
        if (field && (!field->IsString() || !Rgba::FromHex(field->String().c_str(), color)))
            field->Expected("a #RRGGBB or #RRGGBBAA colour");
        return color;
    }

    // Sees only the bones read so far, and ReadBones relies on that to catch repeated names and
    // parents declared too late. Gives -1 when nothing matches.
    int BoneIndex(std::string_view name) const {
        for (size_t i = 0; i < bones.size(); ++i)
            if (bones[i].name == name)
                return static_cast<int>(i);
        return -1;
    }
    int SlotIndex(std::string_view name) const {
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i].name == name)
                return static_cast<int>(i);
        return -1;
    }

    void ReadBones(const JsonField& root) {
        for (const JsonField& j : Array(root, "bones")) {
            j.OnlyMembers({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
            SkeletonData::Bone bone;
            bone.name = j.Member("name").Name();
            if (BoneIndex(bone.name) >= 0)
                j.Member("name").Fail(Quoted(bone.name) + " is used by an earlier bone");
            if (auto parent = Text(j, "parent")) {
                // The bone isn't in the table yet, so naming itself or a later bone fails. A
                // parent's index is therefore always lower than its child's: no cycle can form,
                // and transforms can be computed in one forward pass. With "root" then "arm", arm
                // gets parent 0; in the opposite order the file is refused.
                bone.parent = BoneIndex(*parent);
                if (bone.parent < 0)
                    j.Member("parent").Fail(Quoted(*parent) + " is not a bone declared before it");
            }
            bone.x = Number(j, "x", 0);
            bone.y = Number(j, "y", 0);
            bone.rotation = Number(j, "rotation", 0);
            bone.scaleX = Number(j, "scaleX", 1);
            bone.scaleY = Number(j, "scaleY", 1);
            bones.push_back(std::move(bone));
        }
    }

    // Keeps the file's order, which is also the order in which the slots are drawn.
    void ReadSlots(const JsonField& root) {
        for (const JsonField& j : Array(root, "slots")) {
            j.OnlyMembers({"name", "bone", "color", "attachment"});
            SkeletonData::Slot slot;
            slot.name = j.Member("name").Name();
            if (SlotIndex(slot.name) >= 0)
                j.Member("name").Fail(Quoted(slot.name) + " is used by an earlier slot");
            const std::string bone = j.Member("bone").Name();
            slot.bone = BoneIndex(bone);
            if (slot.bone < 0)
                j.Member("bone").Fail(Quoted(bone) + " is not a bone");
            slot.color = Color(j, "color");
            // Only stored here, as the skins aren't known yet; CheckSlotAttachments tests the name
            // later. Empty means the slot shows nothing in the setup pose.
            slot.attachment = Text(j, "attachment").value_or("");
            slots.push_back(std::move(slot));
        }
    }

    void ReadSkins(const JsonField& root) {
        const auto all = Object(root, "skins");
        // "default" first, present even when the file has none.
        skins.push_back({"default", {}});
        // The file's own "default" is passed over because its entry already exists; the next loop
        // fills it like the others. A file listing "night" and then "default" gives the order
        // default, night.
        for (const auto& [name, value] : all)
            if (name != "default")
                skins.push_back({name, {}});
        for (auto& skin : skins) {
            // One map for each slot, even where the skin has nothing for it, so a slot index leads
            // straight to its map.
            skin.attachments.resize(slots.size());
            auto j = std::find_if(all.begin(), all.end(),
                                  [&skin](const auto& entry) { return entry.first == skin.name; });
            // Only "default" can be missing from the file, since the other names were taken from
            // it. Its maps then stay empty.
            if (j == all.end())
                continue;
            for (const auto& [slotName, attachments] : j->second.Members()) {
                const int slot = SlotIndex(slotName);
                if (slot < 0)
                    j->second.Fail(Quoted(slotName) + " is not a slot");
                for (const auto& [attachmentName, a] : attachments.Members()) {
                    a.OnlyMembers({"image", "x", "y", "rotation", "width", "height"});
                    SkeletonData::Attachment attachment;
                    // An attachment "hat" without an image uses the image "hat".
                    attachment.image = Text(a, "image").value_or(attachmentName);
                    attachment.x = Number(a, "x", 0);
                    attachment.y = Number(a, "y", 0);
                    attachment.rotation = Number(a, "rotation", 0);
                    attachment.width = PartSize(a, "width");
                    attachment.height = PartSize(a, "height");
                    skin.attachments[static_cast<size_t>(slot)].emplace(attachmentName,
                                                                        std::move(attachment));
                }
            }
        }
    }

    // One skin is enough: a hat that exists only in a winter skin is accepted, although the slot
    // may find nothing to show under another skin.
    bool AttachmentExists(int slot, std::string_view name) const {
        for (const auto& skin : skins)
            if (skin.Find(slot, name))
                return true;
        return false;
    }

    void CheckSlotAttachments(const JsonField& root) const {
        // Slot i was made from element i of the file's array, so the same index finds the field to
        // blame. This holds only while ReadSlots adds exactly one slot for each element.
        for (size_t i = 0; i < slots.size(); ++i)
            if (!slots[i].attachment.empty() && !AttachmentExists(static_cast<int>(i), slots[i].attachment))
                root.Member("slots")
                    .Elements()[i]
                    .Member("attachment")
                    .Fail(Quoted(slots[i].attachment) + " is in no skin for slot " + Quoted(slots[i].name));
    }

    // Reads one timeline's keys; `value` reads a key's value from its object.
    template <typename V, typename ReadValue>
    std::vector<SkeletonData::Key<V>> Keys(const JsonField& timeline, std::string_view key,
                                           std::initializer_list<std::string_view> fields, ReadValue value) {
        // Keys keep the file's order, and the checks below make that the order of time as well.
        // Equal times are allowed: 0, 0.5, 0.5, 1 passes, while 0, 0.5, 0.4 is refused at the
        // third key.
        std::vector<SkeletonData::Key<V>> keys;
        for (const JsonField& j : Array(timeline, key)) {
            j.OnlyMembers(fields);
            SkeletonData::Key<V> k;
            k.time = NonNegative(j, "time", 0);
            // A key without a time is at 0: say so where the time would stand.
            auto misplaced = [&j](const std::string& problem) {
                // Fail throws, so the message for a missing time is reached only when the key has
                // none.
                if (auto time = j.Optional("time"))
                    time->Fail(JsonField::Show(time->Json()) + problem);
                j.Fail("no time, so 0," + problem);
            };
            if (!keys.empty() && k.time < keys.back().time)
                misplaced(" is before the previous key's time " + PreviousTime());
            // Tests whether a duration was given, not whether it is above 0. A written duration of
            // 0 still limits the keys to time 0, while an absent one sets no limit.
            if (durationJson && k.time > duration)
                misplaced(" is past the animation's duration " + JsonField::Show(*durationJson));
            if (auto curve = j.Optional("curve")) {
                if (curve->Json() == "stepped")
                    k.curve = SkeletonData::Curve::Stepped;
                else if (curve->Json() != "linear")
                    curve->Expected("\"linear\" or \"stepped\"");
            }
            k.value = value(j);
            // Isn't cleared between timelines. That does no harm, as it is read only once `keys`
            // has an entry, and by then it belongs to this timeline.
            previousTime = j.Has("time") ? &j.Member("time").Json() : nullptr;
            keys.push_back(std::move(k));
        }
        return keys;
    }

    void ReadAnimations(const JsonField& root) {
        for (const auto& [name, j] : Object(root, "animations")) {
            j.OnlyMembers({"duration", "bones", "slots"});
            SkeletonData::Animation anim;
            anim.name = name;
            // The duration first, so that every key can be checked against it.
            auto durationField = j.Optional("duration");
            // Set anew for each animation, null included, so the limit of one animation never
            // reaches the keys of the next. Keys reads both this and `duration`, so they must be
            // set before the first timeline.
            durationJson = durationField ? &durationField->Json() : nullptr;
            duration = NonNegative(j, "duration", 0);
            float lastKey = 0;
            auto track = [&lastKey](const auto& keys) {
                // The last key is the latest one because Keys refuses times that go backwards.
                if (!keys.empty())
                    lastKey = std::max(lastKey, keys.back().time);
            };
            for (const auto& [boneName, t] : Object(j, "bones")) {
                SkeletonData::BoneTimeline timeline;
                timeline.bone = BoneIndex(boneName);
                if (timeline.bone < 0)
                    j.Member("bones").Fail(Quoted(boneName) + " is not a bone");
                t.OnlyMembers({"translate", "rotate", "scale"});
                // Makes a reader for two-axis keys that fills in a missing axis. Translation is
                // added to the setup pose and scale multiplies it, so the neutral values are 0 and
                // 1: a scale key with only x = 2 becomes (2, 1).
                auto pair = [](float fallback) {
                    return [fallback](const JsonField& k) {
                        return Vec2{Number(k, "x", fallback), Number(k, "y", fallback)};
                    };
                };
                timeline.translate = Keys<Vec2>(t, "translate", {"time", "curve", "x", "y"}, pair(0));
                timeline.rotate = Keys<float>(t, "rotate", {"time", "curve", "value"},
                                              [](const JsonField& k) { return Number(k, "value", 0); });
                timeline.scale = Keys<Vec2>(t, "scale", {"time", "curve", "x", "y"}, pair(1));
                track(timeline.translate);
                track(timeline.rotate);
                track(timeline.scale);
                anim.bones.push_back(std::move(timeline));
            }
            for (const auto& [slotName, t] : Object(j, "slots")) {
                const std::string slotLabel = Quoted(slotName);
                SkeletonData::SlotTimeline timeline;
                // Must be set before the attachment keys are read, since their reader looks the
                // names up under this slot.
                timeline.slot = SlotIndex(slotName);
                if (timeline.slot < 0)
                    j.Member("slots").Fail(Quoted(slotName) + " is not a slot");
                t.OnlyMembers({"color", "attachment"});
                timeline.color = Keys<Rgba>(t, "color", {"time", "curve", "color"},
                                            [](const JsonField& k) { return Color(k, "color"); });
                timeline.attachment =
                    Keys<std::string>(t, "attachment", {"time", "name"}, [&](const JsonField& k) {
                        // An absent name and an explicit null both become an empty string, the key
                        // that hides the slot's attachment.
                        auto n = k.Optional("name");
                        if (!n || n->IsNull())
                            return std::string();
                        std::string attachment = n->Name();
                        if (!AttachmentExists(timeline.slot, attachment))
                            n->Fail(Quoted(attachment) + " is not an attachment of slot " + slotLabel +
                                    " in any skin");
                        return attachment;
                    });
                // Names can't be blended, so these keys always step. "curve" isn't among their
                // allowed members, so a file can't ask for anything else.
                for (auto& k : timeline.attachment)
                    k.curve = SkeletonData::Curve::Stepped;
                track(timeline.color);
                track(timeline.attachment);
                anim.slots.push_back(std::move(timeline));
            }
            // A given duration wins even when it is longer than the keys: keys ending at 1.2 s
            // under a duration of 2 give 2, which holds the last pose. Without one the result is
            // 1.2, and with no keys at all 0.
            anim.duration = durationJson ? duration : lastKey;
            animations.push_back(std::move(anim));
        }
    }

    const nlohmann::json* durationJson = nullptr; // of the animation being read, when the file gives one
    float duration = 0;
    const nlohmann::json* previousTime = nullptr; // the previous key's time, when it has one
    // The previous key's time as the file wrote it; shown only for a message.
    std::string PreviousTime() const { return previousTime ? JsonField::Show(*previousTime) : "0"; }
    // Bones, slots and timelines refer to each other by position in these tables, so entries may
    // be appended while reading but not removed or reordered.
    std::vector<SkeletonData::Bone> bones;
    std::vector<SkeletonData::Slot> slots;
    std::vector<SkeletonData::Skin> skins;
    std::vector<SkeletonData::Animation> animations;
};

// An index outside the table counts as "not found", not as an error. The pointer leads into the
// skin's own map, so it lasts only as long as these tables.
const SkeletonData::Attachment* SkeletonData::Skin::Find(int slot, std::string_view attachmentName) const {
    if (slot < 0 || static_cast<size_t>(slot) >= attachments.size())
        return nullptr;
    const auto& map = attachments[static_cast<size_t>(slot)];
    auto it = map.find(attachmentName);
    return it == map.end() ? nullptr : &it->second;
}

// Only stores the path. A missing or faulty file therefore shows up at the later read, not here.
void SkeletonData::ReadWhenFirstUsed(std::filesystem::path path) {
    unread = std::move(path);
}

void SkeletonData::ReadUnread() const {
    // A skeleton left unread is one its registry made, never a const object: reading it now
    // only fills in what it would have held from the start.
    auto& self = const_cast<SkeletonData&>(*this);
    // Takes the path out before loading, so whether or not the load succeeds, none is left to read
    // a second time. After a failure the tables stay as they were.
    const std::filesystem::path file = std::exchange(self.unread, {});
    std::string error;
    // Nobody on this path receives a result, so the log is the only place where the failure shows.
    if (!self.LoadFromFile(file, &error))
        Log::Error("{}", error);
}

// Goes through the other skeleton's accessors so that a read it still has pending happens first.
// Replacing the tables makes pointers into the old ones stale, including those held by a Skeleton
// built on this data.
void SkeletonData::CopyFrom(const SkeletonData& other) {
    bones = other.Bones();
    slots = other.Slots();
    skins = other.Skins();
    animations = other.Animations();
    // Drops this skeleton's own postponed file, which would otherwise overwrite the copy later.
    unread.clear();
}

bool SkeletonData::LoadFromFile(const std::filesystem::path& path, std::string* error) {
    try {
        // The catch below is for failures while reading the file; LoadFromJson handles its own and
        // reports them through the same `error`, which may be null. The path serves as the source
        // name in messages.
        return LoadFromJson(JsonField::ReadFile(path), path.string(), error);
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

bool SkeletonData::LoadFromJson(std::string_view text, std::string_view source, std::string* error) {
    try {
        // Kept in a named local because the reader's fields and saved pointers refer to it until
        // Read returns.
        const nlohmann::json document = JsonField::Parse(text, source);
        SkeletonDataReader().Read(JsonField(document, std::string(source)), *this);
        // A successful load replaces a postponed one. After a failure the stored path is left
        // alone.
        unread.clear();
        return true;
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

int SkeletonData::FindBone(std::string_view name) const {
    // The accessor in the condition runs before `bones` is touched directly, so a postponed file
    // is read first. Keep it there if the loop is rewritten.
    for (size_t i = 0; i < Bones().size(); ++i)
        if (bones[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < Slots().size(); ++i)
        if (slots[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// An unknown name gives null, with no fallback to "default"; that choice is left to the caller.
const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& skin : Skins())
        if (skin.name == name)
            return &skin;
    return nullptr;
}

// A loaded file always has "default" in front, put there by ReadSkins, so null means that no skins
// have been loaded.
const SkeletonData::Skin* SkeletonData::DefaultSkin() const {
    return Skins().empty() ? nullptr : &skins.front();
}

// The result points into the table and goes stale when another load or copy replaces it.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& anim : Animations())
        if (anim.name == name)
            return &anim;
    return nullptr;
}

} // namespace reelbay
