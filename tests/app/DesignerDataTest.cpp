// Broken designer data stops the game at start with one line naming the file and the field,
// never with an abort: each case breaks one file of a copy of data/ and builds the real scene.
#include "app/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/state/LanguageSetting.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace reelbay {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;

// A file that cannot be opened gives an empty string, not an error. In a case with a `change`,
// json::parse then throws on it, so a mistyped file name fails that case.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One row of the table below, filled in this order by its braces. The strings are pointers to
// literals, which live as long as the program, so rows can be copied freely. `change` is a plain
// function pointer: a lambda converts to it only if it captures nothing.
struct Breakage {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters and digits, as GoogleTest asks of parameter names.
    const char* name;
    const char* file; // under data/
    // Either a change to the parsed file, or (when empty) `text` replaces the file.
    void (*change)(json&);
    // Ignored when `change` is set. With no `change` and an empty text, the file stays in place
    // with zero bytes.
    const char* text;
    // Starts at the file name because the folder before it is temporary and differs from process
    // to process. Rows that give the file name alone leave the wording of the reason open.
    const char* message; // part of the one-line error
};

// Positions count from zero, so levels[4] is the fifth entry. Numbers such as 1e400 need a raw
// text: they are beyond a double, and a json value set in code could hold only infinity, which is
// dumped as null. 1e39 fits a double, though not a float, so a `change` can set it. Lowering one
// of two linked values shows which file is blamed: with highestLevel at 40, the band starting at
// 50 is reported in levels.json, while maxLevelMap at 40 is reported in map.json.
const Breakage kBreakages[] = {
    {"MapSoundIsANumber", "levels/map.json", [](json& j) { j["decorations"][0]["sound"] = 7; }, "",
     "map.json: decorations[0].sound: expected a string, got 7"},
    {"MapFacesLeftIsText", "levels/map.json", [](json& j) { j["menuFish"][0]["facesLeft"] = "yes"; }, "",
     "map.json: menuFish[0].facesLeft: expected true or false, got \"yes\""},
    {"MapDecorationsNotAList", "levels/map.json", [](json& j) { j["decorations"] = 3; }, "",
     "map.json: decorations: expected a list, got 3"},
    {"MapNumberTooLarge", "levels/map.json", nullptr, R"({"maxLevelMap": 1e400})",
     "map.json: holds a number too large to read"},
    {"MapStarsForOtherLevels", "levels/map.json", [](json& j) { j["maxLevelMap"] = 40; }, "",
     "map.json: maxLevelMap: expected the highest level of levels.json, 50, got 40"},
    {"MapUnknownField", "levels/map.json", [](json& j) { j["mapWidht"] = 3; }, "",
     "map.json: mapWidht: unknown field"},
    {"LevelsEmpty", "levels/levels.json", nullptr, "", "levels.json:1:1: syntax error"},
    {"LevelsNumberTooLarge", "levels/levels.json", nullptr, R"({"highestLevel": 1e400})",
     "levels.json: holds a number too large to read"},
    {"LevelsHighestNotWhole", "levels/levels.json", [](json& j) { j["highestLevel"] = 49.5; }, "",
     "levels.json: highestLevel: expected a whole number from 1 to 1000, got 49.5"},
    {"LevelsFewerThanTheMap", "levels/levels.json", [](json& j) { j["highestLevel"] = 40; }, "",
     "levels.json: bands[5].firstLevel: expected a level above the previous band's 40 and up to 40, got 50"},
    {"LevelsFirstBandLate", "levels/levels.json", [](json& j) { j["bands"][0]["firstLevel"] = 2; }, "",
     "levels.json: bands[0].firstLevel: expected 1 (the first band starts at level 1), got 2"},
    {"LevelsBandsOutOfOrder", "levels/levels.json", [](json& j) { j["bands"][2]["firstLevel"] = 10; }, "",
     "levels.json: bands[2].firstLevel: expected a level above the previous band's 10 and up to 50, got 10"},
    {"LevelsNoGoal", "levels/levels.json", [](json& j) { j["bands"][3].erase("fishesMax"); }, "",
     "levels.json: bands[3].fishesMax: missing"},
    {"LevelsTimeNotPositive", "levels/levels.json", [](json& j) { j["bands"][1]["maxGameTime"] = 0; }, "",
     "levels.json: bands[1].maxGameTime: expected a positive number, got 0"},
    {"LevelsNegativeReward", "levels/levels.json", [](json& j) { j["bands"][4]["goldForLevel"] = -30; }, "",
     "levels.json: bands[4].goldForLevel: expected a whole number from 0 to 1000000, got -30"},
    {"LevelsUnknownField", "levels/levels.json", [](json& j) { j["bands"][0]["reward"] = 10; }, "",
     "levels.json: bands[0].reward: unknown field"},
    {"LevelsNoBands", "levels/levels.json", [](json& j) { j["bands"] = json::array(); }, "",
     "levels.json: bands: expected a non-empty list of bands, got []"},
    {"LevelsEntriesOutOfOrder", "levels/levels.json", [](json& j) { j["levels"][4]["level"] = 3; }, "",
     "levels.json: levels[4].level: expected a level above the previous entry's 4 and up to 50, got 3"},
    {"LevelsUnknownKind", "levels/levels.json", [](json& j) { j["levels"][9]["kind"] = "bos"; }, "",
     "levels.json: levels[9].kind: expected \"normal\", \"peak\", \"boss\" or \"relief\", got \"bos\""},
    {"LevelsStarsTheWrongWayRound", "levels/levels.json",
     [](json& j) {
         // Both shares lie between 0 and 1, so only their order is wrong: two stars at 0.5 would
         // come after three stars at 0.3.
         j["levels"][9]["stars"] = {0.5, 0.3};
     },
     "",
     "levels.json: levels[9].stars: expected two shares with 0 < two stars <= three stars < 1, got [0.5, "
     "0.3]"},
    {"LevelsUnknownBackground", "levels/levels.json",
     [](json& j) { j["levels"][29]["background"] = "Back_Nowhere"; }, "",
     "levels.json: level 30: background \"Back_Nowhere\" is not in backgrounds.json"},
    {"CreaturePenaltyNegative", "sealife/creatures.json",
     [](json& j) { j["creatures"][0]["timePenalty"] = -3; }, "",
     "creatures.json: creatures[0].timePenalty: expected a number from 0 to 60, got -3"},
    {"PoolLaneForACreatureItLacks", "sealife/pools.json",
     [](json& j) {
         // The outer braces hold one pair that starts with a string, which the json library turns
         // into an object: {"Whale": [-0.3, 0.1]}. It replaces any lanes the pool had, so no other
         // lane can be the one reported.
         j["pools"][0]["lanes"] = {{"Whale", {-0.3, 0.1}}};
     },
     "", "pools.json: pools[0].lanes.Whale: \"Whale\" is not one of the pool's creatures"},
    {"PoolFishSpeedZero", "sealife/pools.json", [](json& j) { j["pools"][3]["fishSpeed"] = 0; }, "",
     "pools.json: pools[3].fishSpeed: expected a number from 0.1 to 10, got 0"},
    {"BackgroundsNumberTooLarge", "levels/backgrounds.json", nullptr, R"({"backdropSize": [1e400, 10]})",
     "backgrounds.json"},
    {"BackgroundPoolNotText", "levels/backgrounds.json", [](json& j) { j["backgrounds"][0]["fishPool"] = 3; },
     "", "backgrounds.json: backgrounds[0].fishPool"},
    {"BackgroundsMissing", "levels/backgrounds.json", nullptr, "", "backgrounds.json"},
    {"ShopNumberTooLarge", "shop/characters.json", nullptr, R"({"characters": [{"price": 1e400}]})",
     "characters.json"},
    {"PoolsNumberTooLarge", "sealife/pools.json", nullptr, R"({"pools": [{"quantity": 1e400}]})",
     "pools.json"},
    {"StyleNumberTooLarge", "ui/windows.style.json", nullptr,
     R"({"rules": [{"selector": ".a", "style": {"left": 1e400}}]})", "windows.style.json"},
    // Numbers a float holds but nothing drawn or played should: sizes that would overflow a
    // raster's side in pixels, a clip of hours.
    {"SoundLengthPastAFloat", "sounds/cues.json", [](json& j) { j["clips"][0]["length"] = 1e39; }, "",
     "cues.json: clips[0].length: expected a number of seconds above 0 and up to 300, got 1e+39"},
    {"SoundLengthOfAnHour", "sounds/cues.json", [](json& j) { j["clips"][0]["length"] = 3600; }, "",
     "cues.json: clips[0].length: expected a number of seconds above 0 and up to 300, got 3600"},
    {"SkeletonPartHuge", "skeletons/bear_brown_classic.json",
     [](json& j) { j["skins"]["default"]["body"]["body"]["width"] = 3e9; }, "",
     "bear_brown_classic.json: skins.default.body.body.width: expected a number from 0 to 100, got "
     "3000000000.0"},
    {"StyleLengthHuge", "ui/windows.style.json", [](json& j) { j["rules"][0]["style"]["width"] = "3e9px"; },
     "",
     "windows.style.json: rule \".window\" (rules[0]): width: expected a length from -100000px to 100000px, "
     "got \"3e9px\""},
    // Well-formed files the game could not draw or animate.
    {"SkeletonEmpty", "skeletons/fish_small1.json", nullptr, "{}",
     "fish_small1.json: draws nothing: no slot shows an attachment"},
    {"SkeletonWithoutAnimations", "skeletons/deco_shell.json", [](json& j) { j.erase("animations"); }, "",
     "deco_shell.json: has no animations"},
    {"BearWithoutIdle", "skeletons/bear_polar_scarf.json", [](json& j) { j["animations"].erase("idle"); }, "",
     "bear_polar_scarf.json: has no animation \"idle\", which the game plays"},
    {"ResultBearWithoutWin", "skeletons/bear_panda_result.json",
     [](json& j) { j["animations"].erase("win"); }, "",
     "bear_panda_result.json: has no animation \"win\", which the game plays"},
    {"FishWithoutSwim", "skeletons/fish_huge3.json", [](json& j) { j["animations"].erase("swim"); }, "",
     "fish_huge3.json: has no animation \"swim\", which the game plays"},
    // The English texts are the ones every other language falls back on: the game needs them.
    {"EnglishTextsNotJson", "strings/en.json", nullptr, "{", "en.json:1:2: syntax error"},
    {"EnglishPluralWithoutOther", "strings/en.json", [](json& j) { j["texts"]["goal.fish"].erase("other"); },
     "", "en.json: texts.goal.fish.other: missing"},
    {"LayoutNamesATextEnglishLacks", "strings/en.json", [](json& j) { j["texts"].erase("pause.title"); }, "",
     "windows.layout.json: element \"PauseTitle\": textKey \"pause.title\" is not in strings/en.json"},
    {"ConsentNamesATextEnglishLacks", "strings/en.json", [](json& j) { j["texts"].erase("consent.line3"); },
     "", "consent.layout.json: a label: textKey \"consent.line3\" is not in strings/en.json"},
    {"BackdropHuge", "levels/backgrounds.json", [](json& j) { j["backdropSize"][0] = 1e30; }, "",
     "backgrounds.json: backdropSize[0]: expected a number from 0.01 to 100, got 1e+30"},
};

// Gives each test its own whole copy of the data, so the file the test breaks is the only
// difference from what the game ships with. The language test uses it through TEST_F and has no
// parameter, so SetUp and TearDown must not call GetParam.
class DesignerData : public ::testing::TestWithParam<Breakage> {
protected:
    void SetUp() override {
        Log::SetConsoleQuiet(true);
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests within one process use the same folder in turn.
        root = fs::temp_directory_path() / ("reelbay-data-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left after a crash; a folder
        // that is not there is no error.
        fs::remove_all(root);
        // Without the recursive option only the files directly in the data root would be copied,
        // and levels/, strings/ and the other folders would be absent.
        fs::copy(GameScene::DefaultDataRoot(), root, fs::copy_options::recursive);
    }
    // Runs after a failed ASSERT too, and after the test body's own engine and scene are gone.
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_P(DesignerData, ABrokenFileStopsTheBuildWithOneLineNamingIt) {
    const Breakage& b = GetParam();
    const fs::path file = root / b.file;
    std::string text = b.text;
    if (b.change) {
        // Changing the parsed file keeps the rest of it valid, so the error can come only from the
        // one change. An exception from the parse or the change fails the case before any scene
        // exists.
        json parsed = json::parse(ReadText(file));
        b.change(parsed);
        // The dump sorts the keys of each object and lays the lines out anew. A message with a
        // line and column, such as en.json:1:2, therefore suits only the rows that give a raw
        // text.
        text = parsed.dump(1);
    }
    // The unnamed stream closes at the end of this statement, so the text is on disk before Build
    // reads it. A named stream would still be open then, perhaps with the text in its buffer.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    // Declared before the scene, which is given a reference to it, so it is destroyed after the
    // scene.
    Engine engine;
    GameScene scene(engine, root);
    std::string error;
    EXPECT_FALSE(scene.Build(error));
    EXPECT_THAT(error, HasSubstr(b.message));
    // Even a newline at the very end fails this, so the message must come without one.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// Another language's broken table costs that language only: the game starts, says which file
// is wrong and why in one line, and speaks English where the system asked for the broken one.
TEST_F(DesignerData, ABrokenLanguageIsLeftOutAndTheGameSpeaksEnglish) {
    // Valid JSON whose plural text has "one" but lacks "other", the form that must be there. The
    // key itself contains a dot, so the path in the message, texts.pause.title.other, has only
    // three levels: texts, "pause.title" and other.
    std::ofstream(root / "strings" / "de.json", std::ios::binary | std::ios::trunc)
        << R"({"language": "Deutsch", "texts": {"pause.title": {"one": "Pause"}}})";
    // Has to exist before the scene is built, or messages written during the build would be
    // missed.
    Log::Capture log;
    Engine engine;
    GameScene scene(engine, root);
    // Asks for the very language that is broken. With an English locale the check for "en" below
    // would hold even if nothing had fallen back.
    scene.SetSystemLocale("de_DE.UTF-8");
    std::string error;
    ASSERT_TRUE(scene.Build(error)) << error;
    engine.Step();
    EXPECT_TRUE(log.Contains("de.json: texts.pause.title.other: missing; that language is left out"));
    const LanguageSetting& language = *scene.Context().language;
    EXPECT_EQ(language.Texts().Code(), "en");
    // The whole list is compared, order included: "de" is gone and the others are still offered. A
    // change to the set of languages in the game has to be made here too.
    EXPECT_EQ(language.Codes(), (std::vector<std::string>{"en", "es", "fr", "pt-BR"}));
}

// Runs the TEST_P once per row and names each run after its row, for example
// Cases/DesignerData.ABrokenFileStopsTheBuildWithOneLineNamingIt/LevelsEmpty, so one row can be
// picked with a test filter. Without the naming function the runs would only be numbered, and the
// numbers would shift when a row is inserted.
INSTANTIATE_TEST_SUITE_P(Cases, DesignerData, ::testing::ValuesIn(kBreakages),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace reelbay
