#include "engine/animation/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace reelbay {

namespace {

using Json = nlohmann::json;

struct LoadError {
    std::string message;
};

// A value as the file wrote it, short enough for one log line.
std::string Show(const Json& value) {
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > 48)
        text = text.substr(0, 45) + "...";
    return text;
}

std::string Quoted(std::string_view text) {
    return Show(Json(std::string(text)));
}

// The library's message without its "[json.exception.parse_error.101] " prefix.
std::string Describe(const Json::exception& e) {
    std::string what = e.what();
    if (!what.empty() && what[0] == '[') {
        if (size_t close = what.find("] "); close != std::string::npos)
            return what.substr(close + 2);
    }
    return what;
}

} // namespace

// Turns the parsed JSON into the data's tables. Every check throws a LoadError naming the
// field and the value; nothing is written to the asset unless the whole file is good.
class SkeletonDataReader {
public:
    explicit SkeletonDataReader(std::string_view sourceName) : source(sourceName) {}

    void Read(const Json& root, SkeletonData& out) {
        if (!root.is_object())
            throw LoadError{source + ": the file holds a JSON " + root.type_name() + ", not an object"};
        Members(root, "", {"bones", "slots", "skins", "animations"});
        ReadBones(root);
        ReadSlots(root);
        ReadSkins(root);
        ReadAnimations(root);
        CheckSlotAttachments();
        out.bones = std::move(bones);
        out.slots = std::move(slots);
        out.skins = std::move(skins);
        out.animations = std::move(animations);
    }

private:
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw LoadError{source + ": " + field + " " + problem};
    }

    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }
    static std::string Index(const std::string& path, size_t i) {
        return path + "[" + std::to_string(i) + "]";
    }

    void Members(const Json& object, const std::string& path,
                 std::initializer_list<std::string_view> known) const {
        if (!object.is_object())
            Fail(path, Show(object) + " must be an object");
        for (const auto& [key, value] : object.items())
            if (std::find(known.begin(), known.end(), key) == known.end())
                Fail(Join(path, key), "is not a known field");
    }

    const Json* Member(const Json& object, std::string_view key) const {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    const Json& Array(const Json& object, std::string_view key, const std::string& path) const {
        static const Json empty = Json::array();
        const Json* v = Member(object, key);
        if (!v)
            return empty;
        if (!v->is_array())
            Fail(Join(path, key), Show(*v) + " must be an array");
        return *v;
    }

    const Json& Object(const Json& object, std::string_view key, const std::string& path) const {
        static const Json empty = Json::object();
        const Json* v = Member(object, key);
        if (!v)
            return empty;
        if (!v->is_object())
            Fail(Join(path, key), Show(*v) + " must be an object");
        return *v;
    }

    float Number(const Json& object, std::string_view key, const std::string& path, float fallback) const {
        const Json* v = Member(object, key);
        if (!v)
            return fallback;
        if (!v->is_number() || !std::isfinite(v->get<double>()) || std::fabs(v->get<double>()) > 1e30)
            Fail(Join(path, key), Show(*v) + " must be a number");
        return static_cast<float>(v->get<double>());
    }

    float NonNegative(const Json& object, std::string_view key, const std::string& path,
                      float fallback) const {
        float value = Number(object, key, path, fallback);
        if (value < 0)
            Fail(Join(path, key), Show(object.at(key)) + " is negative");
        return value;
    }

    std::optional<std::string> Text(const Json& object, std::string_view key, const std::string& path) const {
        const Json* v = Member(object, key);
        if (!v)
            return std::nullopt;
        if (!v->is_string() || v->get_ref<const std::string&>().empty())
            Fail(Join(path, key), Show(*v) + " must be a non-empty string");
        return v->get<std::string>();
    }

    std::string Name(const Json& object, const std::string& path) const {
        auto name = Text(object, "name", path);
        if (!name)
            Fail(Join(path, "name"), "is missing");
        return *name;
    }

    Rgba Color(const Json& object, std::string_view key, const std::string& path) const {
        Rgba color;
        const Json* v = Member(object, key);
        if (!v)
            return color;
        if (!v->is_string() || !Rgba::FromHex(v->get_ref<const std::string&>().c_str(), color))
            Fail(Join(path, key), Show(*v) + " is not a #RRGGBB or #RRGGBBAA colour");
        return color;
    }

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

    void ReadBones(const Json& root) {
        const Json& list = Array(root, "bones", "");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string path = Index("bones", i);
            const Json& j = list[i];
            Members(j, path, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
            SkeletonData::Bone bone;
            bone.name = Name(j, path);
            if (BoneIndex(bone.name) >= 0)
                Fail(Join(path, "name"), Quoted(bone.name) + " is used by an earlier bone");
            if (auto parent = Text(j, "parent", path)) {
                bone.parent = BoneIndex(*parent);
                if (bone.parent < 0)
                    Fail(Join(path, "parent"), Quoted(*parent) + " is not a bone declared before it");
            }
            bone.x = Number(j, "x", path, 0);
            bone.y = Number(j, "y", path, 0);
            bone.rotation = Number(j, "rotation", path, 0);
            bone.scaleX = Number(j, "scaleX", path, 1);
            bone.scaleY = Number(j, "scaleY", path, 1);
            bones.push_back(std::move(bone));
        }
    }

    void ReadSlots(const Json& root) {
        const Json& list = Array(root, "slots", "");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string path = Index("slots", i);
            const Json& j = list[i];
            Members(j, path, {"name", "bone", "color", "attachment"});
            SkeletonData::Slot slot;
            slot.name = Name(j, path);
            if (SlotIndex(slot.name) >= 0)
                Fail(Join(path, "name"), Quoted(slot.name) + " is used by an earlier slot");
            auto bone = Text(j, "bone", path);
            if (!bone)
                Fail(Join(path, "bone"), "is missing");
            slot.bone = BoneIndex(*bone);
            if (slot.bone < 0)
                Fail(Join(path, "bone"), Quoted(*bone) + " is not a bone");
            slot.color = Color(j, "color", path);
            slot.attachment = Text(j, "attachment", path).value_or("");
            slots.push_back(std::move(slot));
        }
    }

    void ReadSkins(const Json& root) {
        const Json& all = Object(root, "skins", "");
        // "default" first, present even when the file has none.
        skins.push_back({"default", {}});
        for (const auto& [name, value] : all.items())
            if (name != "default")
                skins.push_back({name, {}});
        for (auto& skin : skins) {
            skin.attachments.resize(slots.size());
            const std::string path = Join("skins", skin.name);
            const Json* j = Member(all, skin.name);
            if (!j)
                continue;
            if (!j->is_object())
                Fail(path, Show(*j) + " must be an object");
            for (const auto& [slotName, attachments] : j->items()) {
                int slot = SlotIndex(slotName);
                if (slot < 0)
                    Fail(path + ":", Quoted(slotName) + " is not a slot");
                const std::string slotPath = Join(path, slotName);
                if (!attachments.is_object())
                    Fail(slotPath, Show(attachments) + " must be an object");
                for (const auto& [attachmentName, a] : attachments.items()) {
                    const std::string aPath = Join(slotPath, attachmentName);
                    Members(a, aPath, {"image", "x", "y", "rotation", "width", "height"});
                    SkeletonData::Attachment attachment;
                    attachment.image = Text(a, "image", aPath).value_or(attachmentName);
                    attachment.x = Number(a, "x", aPath, 0);
                    attachment.y = Number(a, "y", aPath, 0);
                    attachment.rotation = Number(a, "rotation", aPath, 0);
                    attachment.width = NonNegative(a, "width", aPath, 1);
                    attachment.height = NonNegative(a, "height", aPath, 1);
                    skin.attachments[static_cast<size_t>(slot)].emplace(attachmentName,
                                                                        std::move(attachment));
                }
            }
        }
    }

    bool AttachmentExists(int slot, std::string_view name) const {
        for (const auto& skin : skins)
            if (skin.Find(slot, name))
                return true;
        return false;
    }

    void CheckSlotAttachments() const {
        for (size_t i = 0; i < slots.size(); ++i)
            if (!slots[i].attachment.empty() && !AttachmentExists(static_cast<int>(i), slots[i].attachment))
                Fail(Join(Index("slots", i), "attachment"),
                     Quoted(slots[i].attachment) + " is in no skin for slot " + Quoted(slots[i].name));
    }

    // Reads one timeline's keys; `value` reads a key's value from its object.
    template <typename V, typename ReadValue>
    std::vector<SkeletonData::Key<V>> Keys(const Json& timeline, std::string_view key,
                                           const std::string& path,
                                           std::initializer_list<std::string_view> fields, ReadValue value) {
        std::vector<SkeletonData::Key<V>> keys;
        const Json& list = Array(timeline, key, path);
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string kPath = Index(Join(path, key), i);
            const Json& j = list[i];
            Members(j, kPath, fields);
            SkeletonData::Key<V> k;
            k.time = NonNegative(j, "time", kPath, 0);
            if (!keys.empty() && k.time < keys.back().time)
                Fail(Join(kPath, "time"), Show(j.value("time", Json(0))) +
                                              " is before the previous key's time " +
                                              Show(list[i - 1].value("time", Json(0))));
            if (durationJson && k.time > duration)
                Fail(Join(kPath, "time"), Show(j.value("time", Json(0))) +
                                              " is past the animation's duration " + Show(*durationJson));
            if (const Json* curve = Member(j, "curve")) {
                if (*curve == "stepped")
                    k.curve = SkeletonData::Curve::Stepped;
                else if (*curve != "linear")
                    Fail(Join(kPath, "curve"), Show(*curve) + " is not \"linear\" or \"stepped\"");
            }
            k.value = value(j, kPath);
            keys.push_back(std::move(k));
        }
        return keys;
    }

    void ReadAnimations(const Json& root) {
        const Json& all = Object(root, "animations", "");
        for (const auto& [name, j] : all.items()) {
            const std::string path = Join("animations", name);
            Members(j, path, {"duration", "bones", "slots"});
            SkeletonData::Animation anim;
            anim.name = name;
            // The duration first, so that every key can be checked against it.
            durationJson = Member(j, "duration");
            duration = NonNegative(j, "duration", path, 0);
            float lastKey = 0;
            auto track = [&lastKey](const auto& keys) {
                if (!keys.empty())
                    lastKey = std::max(lastKey, keys.back().time);
            };
            for (const auto& [boneName, t] : Object(j, "bones", path).items()) {
                const std::string tPath = Join(Join(path, "bones"), boneName);
                SkeletonData::BoneTimeline timeline;
                timeline.bone = BoneIndex(boneName);
                if (timeline.bone < 0)
                    Fail(Join(path, "bones") + ":", Quoted(boneName) + " is not a bone");
                Members(t, tPath, {"translate", "rotate", "scale"});
                auto pair = [this](float fallback) {
                    return [this, fallback](const Json& k, const std::string& p) {
                        return Vec2{Number(k, "x", p, fallback), Number(k, "y", p, fallback)};
                    };
                };
                timeline.translate = Keys<Vec2>(t, "translate", tPath, {"time", "curve", "x", "y"}, pair(0));
                timeline.rotate = Keys<float>(
                    t, "rotate", tPath, {"time", "curve", "value"},
                    [this](const Json& k, const std::string& p) { return Number(k, "value", p, 0); });
                timeline.scale = Keys<Vec2>(t, "scale", tPath, {"time", "curve", "x", "y"}, pair(1));
                track(timeline.translate);
                track(timeline.rotate);
                track(timeline.scale);
                anim.bones.push_back(std::move(timeline));
            }
            for (const auto& [slotName, t] : Object(j, "slots", path).items()) {
                const std::string tPath = Join(Join(path, "slots"), slotName);
                const std::string slotLabel = Quoted(slotName);
                SkeletonData::SlotTimeline timeline;
                timeline.slot = SlotIndex(slotName);
                if (timeline.slot < 0)
                    Fail(Join(path, "slots") + ":", Quoted(slotName) + " is not a slot");
                Members(t, tPath, {"color", "attachment"});
                timeline.color =
                    Keys<Rgba>(t, "color", tPath, {"time", "curve", "color"},
                               [this](const Json& k, const std::string& p) { return Color(k, "color", p); });
                timeline.attachment = Keys<std::string>(
                    t, "attachment", tPath, {"time", "name"}, [&](const Json& k, const std::string& p) {
                        const Json* n = Member(k, "name");
                        if (!n || n->is_null())
                            return std::string();
                        std::string attachment = Text(k, "name", p).value_or("");
                        if (!AttachmentExists(timeline.slot, attachment))
                            Fail(Join(p, "name"), Quoted(attachment) + " is not an attachment of slot " +
                                                      slotLabel + " in any skin");
                        return attachment;
                    });
                for (auto& k : timeline.attachment)
                    k.curve = SkeletonData::Curve::Stepped;
                track(timeline.color);
                track(timeline.attachment);
                anim.slots.push_back(std::move(timeline));
            }
            anim.duration = durationJson ? duration : lastKey;
            animations.push_back(std::move(anim));
        }
    }

    std::string source;
    const Json* durationJson = nullptr; // of the animation being read, when the file gives one
    float duration = 0;
    std::vector<SkeletonData::Bone> bones;
    std::vector<SkeletonData::Slot> slots;
    std::vector<SkeletonData::Skin> skins;
    std::vector<SkeletonData::Animation> animations;
};

const SkeletonData::Attachment* SkeletonData::Skin::Find(int slot, std::string_view attachmentName) const {
    if (slot < 0 || static_cast<size_t>(slot) >= attachments.size())
        return nullptr;
    const auto& map = attachments[static_cast<size_t>(slot)];
    auto it = map.find(attachmentName);
    return it == map.end() ? nullptr : &it->second;
}

void SkeletonData::CopyFrom(const SkeletonData& other) {
    bones = other.bones;
    slots = other.slots;
    skins = other.skins;
    animations = other.animations;
}

bool SkeletonData::LoadFromFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error)
            *error = path.string() + ": cannot be opened for reading";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return LoadFromJson(text.str(), path.string(), error);
}

bool SkeletonData::LoadFromJson(std::string_view text, std::string_view source, std::string* error) {
    try {
        Json root;
        try {
            root = Json::parse(text);
        } catch (const Json::exception& e) {
            throw LoadError{std::string(source) + ": not valid JSON: " + Describe(e)};
        }
        SkeletonDataReader(source).Read(root, *this);
        return true;
    } catch (const LoadError& e) {
        if (error)
            *error = e.message;
        return false;
    } catch (const std::exception& e) {
        // A check above should have caught it; report rather than take the game down.
        if (error)
            *error = std::string(source) + ": " + e.what();
        return false;
    }
}

int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name)
            return static_cast<int>(i);
    return -1;
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& skin : skins)
        if (skin.name == name)
            return &skin;
    return nullptr;
}

const SkeletonData::Skin* SkeletonData::DefaultSkin() const {
    return skins.empty() ? nullptr : &skins.front();
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& anim : animations)
        if (anim.name == name)
            return &anim;
    return nullptr;
}

} // namespace reelbay
