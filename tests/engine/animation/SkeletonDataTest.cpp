/*
 * Checks how skeleton JSON becomes SkeletonData and how a folder of such files fills a
 * DataAssetRegistry. The loading tests start from the bear fixture or a small inline skeleton:
 * they read values back, break a fresh copy per case to compare the whole error message, and show
 * that a failed load leaves the earlier data in place. The library tests take loading as the
 * reference and hold two other routes against it: a folder read once and copied into registries,
 * and a folder whose files are read when a skeleton is first used.
 */
#include "engine/animation/SkeletonData.h"

#include "AnimationFixture.h"
#include "engine/animation/SkeletonLibrary.h"
#include "engine/base/Log.h"
#include "engine/core/DataAsset.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace reelbay {
namespace {

using Json = nlohmann::json;
using test::FixturePath;
using test::FixtureText;

TEST(SkeletonData, LoadsTheFixture) {
    auto data = test::LoadBear();
    ASSERT_EQ(data->Bones().size(), 7u);
    // A parent is held as an index into Bones(), with -1 for the root, which has none.
    EXPECT_EQ(data->Bones()[0].parent, -1);
    EXPECT_EQ(data->Bones()[data->FindBone("anchor")].parent, data->FindBone("rod"));
    EXPECT_FLOAT_EQ(data->Bones()[data->FindBone("arm")].rotation, 90);
    EXPECT_FLOAT_EQ(data->Bones()[data->FindBone("rod")].scaleX, 0.5f);
    EXPECT_FLOAT_EQ(data->Bones()[data->FindBone("rod")].scaleY, 1);

    ASSERT_EQ(data->Slots().size(), 5u);
    EXPECT_EQ(data->Slots()[1].name, "rod"); // file order is draw order
    // The alpha is one byte of a #RRGGBBAA colour scaled to 0..1, so 128 gives 128/255, slightly
    // more than a half.
    EXPECT_EQ(data->Slots()[1].color, (Rgba{1, 1, 1, 128 / 255.0f}));
    EXPECT_EQ(data->Slots()[0].color, Rgba::White());

    ASSERT_NE(data->DefaultSkin(), nullptr);
    EXPECT_EQ(data->DefaultSkin()->name, "default");
    // An attachment is looked up by slot index and name within one skin. The red skin has a hat
    // and the default skin, asked below, returns null: Find does not fall back from one skin to
    // another.
    const auto* hat = data->FindSkin("red")->Find(data->FindSlot("hat"), "hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->image, "hat_red");
    EXPECT_FLOAT_EQ(hat->rotation, 10);
    EXPECT_EQ(data->DefaultSkin()->Find(data->FindSlot("hat"), "hat"), nullptr);

    EXPECT_FLOAT_EQ(data->FindAnimation("toFish")->duration, 0.5f);
    EXPECT_FLOAT_EQ(data->FindAnimation("blink")->duration, 1.0f); // from its last key
    EXPECT_EQ(data->FindAnimation("blink")->bones[0].rotate[0].curve, SkeletonData::Curve::Stepped);
    EXPECT_EQ(data->FindAnimation("jump"), nullptr);
}

TEST(SkeletonData, AttachmentImageDefaultsToItsName) {
    SkeletonData data;
    // The empty object for "fin" is the point: the image name comes from the attachment's key and
    // the width falls back to 1.
    ASSERT_TRUE(data.LoadFromJson(
        R"({"bones":[{"name":"b"}],"slots":[{"name":"s","bone":"b","attachment":"fin"}],
            "skins":{"default":{"s":{"fin":{}}}}})",
        "fin.json"));
    // Slot 0 is "s", the only slot declared.
    const auto* fin = data.DefaultSkin()->Find(0, "fin");
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(fin->image, "fin");
    EXPECT_FLOAT_EQ(fin->width, 1);
}

// One way to spoil a good skeleton: `edit` changes the parsed fixture in place, `expected` is the
// complete error message, and `what` names the case when a check fails.
struct BadCase {
    const char* what;
    std::function<void(Json&)> edit;
    std::string expected;
};

// Each case starts from a valid file and makes one edit, so the message can only come from that
// edit. The texts are compared whole, which makes the wording, the field path and the quoted value
// part of what the loader must keep.
TEST(SkeletonData, ValidationErrorsNameFileFieldAndValue) {
    const Json bear = Json::parse(FixtureText("bear.json"));
    // Indices in the paths count from 0 and follow the edit. Times are checked against both
    // neighbours and duration: translate[2] moved to 0.25 falls before the 0.5 of translate[1],
    // and a rotate key at 0.75 lies past a duration of 0.5. A key without a time counts as 0, so
    // erasing the time of translate[2] also puts it before 0.5, with a message of its own.
    const BadCase cases[] = {
        {"unknown parent", [](Json& j) { j["bones"][2]["parent"] = "hips"; },
         R"(bad.json: bones[2].parent: "hips" is not a bone declared before it)"},
        {"parent declared later", [](Json& j) { j["bones"][1]["parent"] = "arm"; },
         R"(bad.json: bones[1].parent: "arm" is not a bone declared before it)"},
        {"duplicate bone", [](Json& j) { j["bones"][3]["name"] = "arm"; },
         R"(bad.json: bones[3].name: "arm" is used by an earlier bone)"},
        {"bone without name", [](Json& j) { j["bones"][1].erase("name"); },
         "bad.json: bones[1].name: missing"},
        {"number as text", [](Json& j) { j["bones"][1]["x"] = "abc"; },
         R"(bad.json: bones[1].x: expected a number, got "abc")"},
        {"misspelt field", [](Json& j) { j["bones"][1]["rotaton"] = 5; },
         "bad.json: bones[1].rotaton: unknown field"},
        {"slot on unknown bone", [](Json& j) { j["slots"][0]["bone"] = "torso"; },
         R"(bad.json: slots[0].bone: "torso" is not a bone)"},
        {"bad colour", [](Json& j) { j["slots"][1]["color"] = "red"; },
         R"(bad.json: slots[1].color: expected a #RRGGBB or #RRGGBBAA colour, got "red")"},
        {"setup attachment in no skin", [](Json& j) { j["slots"][2]["attachment"] = "helmet"; },
         R"(bad.json: slots[2].attachment: "helmet" is in no skin for slot "head")"},
        {"skin for unknown slot", [](Json& j) { j["skins"]["red"]["crown"] = Json::object(); },
         R"(bad.json: skins.red: "crown" is not a slot)"},
        {"negative width", [](Json& j) { j["skins"]["default"]["body"]["body"]["width"] = -0.8; },
         "bad.json: skins.default.body.body.width: expected a number from 0 to 100, got -0.8"},
        {"negative duration", [](Json& j) { j["animations"]["idle"]["duration"] = -1; },
         "bad.json: animations.idle.duration: expected a number >= 0, got -1"},
        {"timeline for unknown bone",
         [](Json& j) { j["animations"]["idle"]["bones"]["tail"] = Json::object(); },
         R"(bad.json: animations.idle.bones: "tail" is not a bone)"},
        {"timeline for unknown slot",
         [](Json& j) { j["animations"]["blink"]["slots"]["fin"] = Json::object(); },
         R"(bad.json: animations.blink.slots: "fin" is not a slot)"},
        {"unknown timeline kind",
         [](Json& j) { j["animations"]["idle"]["bones"]["body"]["shear"] = Json::array(); },
         "bad.json: animations.idle.bones.body.shear: unknown field"},
        {"keys out of order",
         [](Json& j) { j["animations"]["idle"]["bones"]["body"]["translate"][2]["time"] = 0.25; },
         "bad.json: animations.idle.bones.body.translate[2].time: 0.25 is before the previous key's time "
         "0.5"},
        {"key past the duration",
         [](Json& j) { j["animations"]["toFish"]["bones"]["arm"]["rotate"][1]["time"] = 0.75; },
         "bad.json: animations.toFish.bones.arm.rotate[1].time: 0.75 is past the animation's duration 0.5"},
        {"key without a time after a later one",
         [](Json& j) { j["animations"]["idle"]["bones"]["body"]["translate"][2].erase("time"); },
         "bad.json: animations.idle.bones.body.translate[2]: no time, so 0, is before the previous key's "
         "time 0.5"},
        {"unknown curve",
         [](Json& j) { j["animations"]["toFish"]["bones"]["arm"]["rotate"][0]["curve"] = "bezier"; },
         R"(bad.json: animations.toFish.bones.arm.rotate[0].curve: expected "linear" or "stepped", got "bezier")"},
        {"attachment key for unknown attachment",
         [](Json& j) { j["animations"]["blink"]["slots"]["eyes"]["attachment"][1]["name"] = "wink"; },
         R"(bad.json: animations.blink.slots.eyes.attachment[1].name: "wink" is not an attachment of slot "eyes" in any skin)"},
        {"bones not a list", [](Json& j) { j["bones"] = 3; }, "bad.json: bones: expected an array, got 3"},
        {"not an object", [](Json& j) { j = Json::array(); }, "bad.json: expected an object, got []"},
    };
    for (const auto& c : cases) {
        // A copy for each case, so that edits do not pile up and an earlier fault cannot hide a
        // later one.
        Json edited = bear;
        c.edit(edited);
        SkeletonData data;
        std::string error;
        // The edited tree goes back to text, so parsing is covered too. Json sorts object members
        // by name, so "animations" stands before "bones" in that text: the loader must not rely on
        // the order of the top-level fields. "bad.json" is only the label for messages; no such
        // file is opened.
        EXPECT_FALSE(data.LoadFromJson(edited.dump(), "bad.json", &error)) << c.what;
        EXPECT_EQ(error, c.expected) << c.what;
    }
}

// Three failures at different depths hit the same loaded bear: text that does not parse, a file
// that is not there, and JSON that parses but breaks a rule. The checks at the end show that none
// of them replaced its contents.
TEST(SkeletonData, UnreadableInputIsAnErrorAndKeepsWhatWasLoaded) {
    auto data = test::LoadBear();
    std::string error;
    EXPECT_FALSE(data->LoadFromJson("{\"bones\": [ {\"name\": \"a\" ", "broken.json", &error));
    // rfind from position 0 asks whether the text starts with this. Only the file and line are
    // fixed; the rest of the parser's message is left open.
    EXPECT_EQ(error.rfind("broken.json:1:", 0), 0u) << error;

    const auto missing = FixturePath("no_such_skeleton.json");
    EXPECT_FALSE(data->LoadFromFile(missing, &error));
    EXPECT_EQ(error, missing.string() + ": cannot be read");

    // The error pointer may be left out; the result alone then tells of the failure.
    EXPECT_FALSE(data->LoadFromJson(R"({"bones":[{"name":"x","parent":"y"}]})", "bad.json"));
    // Still the fixture's seven bones, not the one bone of the refused text.
    EXPECT_EQ(data->Bones().size(), 7u);
    EXPECT_NE(data->FindAnimation("idle"), nullptr);
}

// A folder read once and copied into two registries gives each what loading it gives.
TEST(SkeletonLibrary, ReadOnceCopiesWhatLoadingTheFolderGives) {
    const auto folder = FixturePath("bear.json").parent_path();
    DataAssetRegistry loaded;
    std::string error;
    ASSERT_TRUE(SkeletonLibrary::LoadFolder(folder, loaded, &error)) << error;
    SkeletonLibrary library;
    ASSERT_TRUE(library.Read(folder, &error)) << error;
    // The second pass shows that copying does not use up what the library read.
    for (int copy = 0; copy < 2; ++copy) {
        DataAssetRegistry copied;
        library.CopyInto(copied);
        ASSERT_EQ(copied.Count(), loaded.Count());
        const SkeletonData* a = loaded.Find<SkeletonData>("bear");
        const SkeletonData* b = copied.Find<SkeletonData>("bear");
        // Both must exist before they are dereferenced, and the ASSERT on the sizes below must
        // hold before the loops index both lists together.
        ASSERT_TRUE(a && b);
        ASSERT_EQ(b->Bones().size(), a->Bones().size());
        for (size_t i = 0; i < a->Bones().size(); ++i)
            EXPECT_EQ(b->Bones()[i].name, a->Bones()[i].name);
        ASSERT_EQ(b->Animations().size(), a->Animations().size());
        for (size_t i = 0; i < a->Animations().size(); ++i) {
            EXPECT_EQ(b->Animations()[i].name, a->Animations()[i].name);
            // Compared exactly, not within a tolerance: both numbers come from the same text.
            EXPECT_EQ(b->Animations()[i].duration, a->Animations()[i].duration);
        }
        EXPECT_EQ(b->Skins().size(), a->Skins().size());
        EXPECT_EQ(b->Slots().size(), a->Slots().size());
    }

    std::string loadError, readError;
    EXPECT_FALSE(SkeletonLibrary::LoadFolder(folder / "none", loaded, &loadError));
    EXPECT_FALSE(library.Read(folder / "none", &readError));
    // Reading and loading must report a missing folder in the same words.
    EXPECT_EQ(readError, loadError);
    EXPECT_EQ(library.Folder(), folder); // a failed read keeps what was read
}

// Read when first used, a folder loads at once and each skeleton is read as loading it would
// read it; a bad file is refused only by the reading that checks them all.
TEST(SkeletonLibrary, ReadWhenFirstUsedGivesWhatLoadingGivesAndABadFileReadsEmpty) {
    Log::SetConsoleQuiet(true);
    // The process id in the name keeps runs at the same time out of each other's folder; clearing
    // it first removes files left under the same name, which would be loaded too.
    const auto folder =
        std::filesystem::temp_directory_path() / ("reelbay-skeletons-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(FixturePath("bear.json"), folder / "bear.json");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // folder is loaded. The JSON itself is well formed; its fault is a parent that no bone
    // declares.
    std::ofstream(folder / "broken.json") << R"({"bones": [{"name": "a", "parent": "b"}]})";

    std::string error;
    DataAssetRegistry checked;
    // The default reading checks every file up front, so one bad file fails the whole folder.
    EXPECT_FALSE(SkeletonLibrary::LoadFolder(folder, checked, &error));
    EXPECT_EQ(error, (folder / "broken.json").string() +
                         R"(: bones[0].parent: "b" is not a bone declared before it)");

    DataAssetRegistry lazy;
    // Still holds the message of the refused load, which would fail the check for an empty error
    // below.
    error.clear();
    // Succeeds with broken.json in the folder, since its contents are not looked at yet.
    ASSERT_TRUE(SkeletonLibrary::LoadFolder(folder, lazy, &error, SkeletonLibrary::Reading::WhenFirstUsed))
        << error;
    EXPECT_EQ(error, "");
    const auto loaded = test::LoadBear();
    const SkeletonData* bear = lazy.Find<SkeletonData>("bear");
    ASSERT_NE(bear, nullptr);
    // Every way in reads the file first, whichever is asked first.
    EXPECT_EQ(bear->FindBone("rod"), loaded->FindBone("rod"));
    EXPECT_EQ(bear->Bones().size(), loaded->Bones().size());
    EXPECT_EQ(bear->Slots().size(), loaded->Slots().size());
    ASSERT_NE(bear->FindAnimation("toFish"), nullptr);
    EXPECT_FLOAT_EQ(bear->FindAnimation("toFish")->duration, 0.5f);
    // Copying from a skeleton of the lazy registry must bring the file's contents along, not an
    // empty shell.
    SkeletonData copy;
    copy.CopyFrom(*lazy.Find<SkeletonData>("bear"));
    EXPECT_EQ(copy.Skins().size(), loaded->Skins().size());

    // The bad file still has an entry under its name. Its fault shows only as an empty skeleton:
    // no bones, and null for the default skin and for an animation, so callers must handle null
    // here.
    const SkeletonData* broken = lazy.Find<SkeletonData>("broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->DefaultSkin(), nullptr);
    EXPECT_TRUE(broken->Bones().empty());
    EXPECT_EQ(broken->FindAnimation("idle"), nullptr);
    // Comes last because the lazy registry opens a file only when its skeleton is first asked for.
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace reelbay
