/*
 * Checks a store of 32-bit integers and text kept in one JSON file, from plain reads and writes to
 * crashes, damaged files, blocked saves and two writers at once. Values change in memory until
 * Flush writes a temp file next to the target and renames it into place; WriteTemp and Commit are
 * those two halves. Most tests plant a state on disk, open a store on it and judge by the raw
 * text, the captured log lines and a second store opened afresh. Content that cannot be used is
 * preserved under a "corrupt-" name, which the tests look up by prefix.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/base/Log.h"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace reelbay {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, which the byte-for-byte comparisons need. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream closes on return, so a store opened on the next line sees the whole text. The parent
// folder must exist already, as a failed write is not reported here.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Every file of the folder whose name starts with `prefix`.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            found.push_back(entry.path());
    // Directory iteration has no defined order; sorting makes indexes such as kept[0] repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

// Gives each test an empty folder of its own and the path of a store file in it, which does not
// exist until the test or a flush creates it.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Many tests provoke log lines on purpose. The setting is shared by the whole process, so
        // TearDown has to switch it back.
        Log::SetConsoleQuiet(true);
        // The process id keeps parallel runs apart and the test name keeps tests apart. Names of
        // parameterized tests contain a slash, which makes nested folders, hence
        // create_directories below.
        folder =
            fs::temp_directory_path() / ("reelbay-store-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have died before its TearDown and left files
        // behind.
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "store.json";
    }
    void TearDown() override {
        fs::remove_all(folder);
        Log::SetConsoleQuiet(false);
    }

    fs::path folder;
    fs::path file;
};

TEST(KeyValueStoreMemory, KeysHoldOneKindOfValueEach) {
    // Without a path the store lives in memory only.
    KeyValueStore store;
    EXPECT_TRUE(store.IsInMemory());
    EXPECT_FALSE(store.HasKey("GameDataMaxLevel"));
    EXPECT_EQ(store.GetInt("GameDataMaxLevel", 1), 1);
    EXPECT_EQ(store.GetString("Save", "none"), "none");

    store.SetInt("coins", 30);
    store.SetString("Save", "{}");
    EXPECT_TRUE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins", -1), 30);
    // Asking for the other kind gives the default, never a conversion.
    EXPECT_EQ(store.GetString("coins", "d"), "d");
    EXPECT_EQ(store.GetInt("Save", -1), -1);

    store.SetString("coins", "thirty"); // replaces the integer
    EXPECT_EQ(store.GetInt("coins", -1), -1);
    EXPECT_EQ(store.GetString("coins"), "thirty");

    store.DeleteKey("coins");
    // Deleting a key that does not exist is allowed and changes nothing.
    store.DeleteKey("never-there");
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_TRUE(store.HasKey("Save"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Save"));
    // With no file behind it there is nothing to write, and that counts as success.
    EXPECT_TRUE(store.Flush());
}

TEST_F(KeyValueStoreTest, RoundTripThroughTheFile) {
    // JSON inside a value is plain text to the store: it must come back as the same string and not
    // turn into a nested object.
    const std::string saveRecord = "{\"levelUpUniqueCount\":2}";
    // Mixes characters JSON must escape (newline, quote, backslash, tab) with multi-byte UTF-8.
    const std::string awkward = "line\nbreak \"quoted\" \\ tab\t und Bär 🐟";
    {
        KeyValueStore store(file);
        store.SetInt("GameDataCurrentLevel", 7);
        // The two ends of the int32_t range must survive, which a detour through a narrower or
        // less exact type would break.
        store.SetInt("min", std::numeric_limits<int32_t>::min());
        store.SetInt("max", std::numeric_limits<int32_t>::max());
        store.SetString("Save", saveRecord);
        store.SetString("awkward", awkward);
        // An empty value still counts as present, and an empty key is a key like others; both are
        // checked again after reopening.
        store.SetString("empty", "");
        store.SetString("", "empty key");
        store.SetInt("gone", 5);
        store.DeleteKey("gone");
        EXPECT_FALSE(fs::exists(file)) << "writing keys must not touch the disk";
        ASSERT_TRUE(store.Flush());
        EXPECT_FALSE(fs::exists(store.TempFile()));
    }

    // The file is the documented plain JSON object.
    nlohmann::json onDisk = nlohmann::json::parse(ReadText(file));
    // Comparing parsed objects ignores member order and spacing, yet still fails on an extra
    // member, so the deleted "gone" is covered too.
    EXPECT_EQ(onDisk, (nlohmann::json{{"GameDataCurrentLevel", 7},
                                      {"min", std::numeric_limits<int32_t>::min()},
                                      {"max", std::numeric_limits<int32_t>::max()},
                                      {"Save", saveRecord},
                                      {"awkward", awkward},
                                      {"empty", ""},
                                      {"", "empty key"}}));

    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetInt("GameDataCurrentLevel"), 7);
    EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(reopened.GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(reopened.GetString("Save"), saveRecord);
    EXPECT_EQ(reopened.GetString("awkward"), awkward);
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_EQ(reopened.GetString(""), "empty key");
    EXPECT_FALSE(reopened.HasKey("gone"));

    // Deleting everything and flushing leaves an empty store behind, not the old one.
    reopened.DeleteAll();
    ASSERT_TRUE(reopened.Flush());
    EXPECT_FALSE(KeyValueStore(file).HasKey("Save"));
}

TEST_F(KeyValueStoreTest, MissingFileIsAnEmptyStoreWithoutLogLines) {
    // Has to exist before the store, because loading and its log lines happen in the constructor.
    Log::Capture log;
    KeyValueStore store(file);
    EXPECT_FALSE(store.HasKey("GameDataMaxLevel"));
    EXPECT_TRUE(log.Lines().empty());
    // Opening alone must not create the file; only a flush does.
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(KeyValueStoreTest, CrashBeforeTheRenameKeepsTheOldState) {
    {
        KeyValueStore store(file);
        store.SetInt("GameDataMaxLevel", 3);
        ASSERT_TRUE(store.Flush());
    }
    const std::string oldText = ReadText(file);
    {
        KeyValueStore store(file);
        store.SetInt("GameDataMaxLevel", 4);
        store.SetString("Save", "{}");
        // Stops halfway through a flush. The store is then destroyed at the end of the block, so
        // its destructor must not finish the save or the value 3 expected below would be lost.
        ASSERT_TRUE(store.WriteTemp());
        // The new state sits complete in the temp file, the old one is untouched...
        EXPECT_EQ(nlohmann::json::parse(ReadText(store.TempFile()))["GameDataMaxLevel"], 4);
        EXPECT_EQ(ReadText(file), oldText);
        // ...and the process dies here, before Commit.
    }
    Log::Capture log;
    // Opening trusts only the renamed file: even a complete temp file is dropped, since its save
    // was never committed.
    KeyValueStore afterCrash(file);
    EXPECT_EQ(afterCrash.GetInt("GameDataMaxLevel"), 3);
    EXPECT_FALSE(afterCrash.HasKey("Save"));
    EXPECT_FALSE(fs::exists(afterCrash.TempFile())) << "the leftover temp file is cleaned on open";
    EXPECT_TRUE(log.Contains("store.json.tmp"));

    // Finishing a flush in two steps is the same as Flush.
    afterCrash.SetInt("GameDataMaxLevel", 5);
    ASSERT_TRUE(afterCrash.WriteTemp());
    ASSERT_TRUE(afterCrash.Commit());
    EXPECT_EQ(KeyValueStore(file).GetInt("GameDataMaxLevel"), 5);
}

TEST_F(KeyValueStoreTest, TornTempFileFromACrashIsIgnored) {
    WriteText(file, R"({"coins": 12})");
    // Cut off inside a key, as when the process dies while writing. The value 99 differs from 12
    // so that reading the wrong file would show.
    WriteText(folder / "store.json.tmp", R"({"coins": 99, "Sa)"); // died mid-write
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("coins"), 12);
    EXPECT_FALSE(fs::exists(store.TempFile()));
    EXPECT_TRUE(FilesStartingWith(folder, "store.json.corrupt").empty()) << "a temp file is not the store";
}

// Shared by two suites: for KeyValueStoreBadFile the content is the whole file, for
// KeyValueStoreBadKey it is one member placed after good ones.
struct BadFile {
    // Becomes part of the test name, so it may hold only letters, digits and underscores.
    const char* name;
    std::string content;
    const char* problem; // part of the log line
};

// The base fixture is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class KeyValueStoreBadFile : public KeyValueStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(KeyValueStoreBadFile, IsKeptAsideAndTheStoreStartsFromDefaults) {
    const BadFile& bad = GetParam();
    WriteText(file, bad.content);

    Log::Capture log;
    KeyValueStore store(file);
    EXPECT_FALSE(store.HasKey("GameDataMaxLevel"));
    EXPECT_FALSE(store.HasKey("coins"));

    auto kept = FilesStartingWith(folder, "store.json.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadText(kept[0]), bad.content) << "kept byte for byte";
    // The bad file was moved away, not copied, so the next save starts with nothing in its place.
    EXPECT_FALSE(fs::exists(file));

    auto lines = log.Lines();
    // One line has to carry it all: the path of the store, the name of the kept file and the
    // reason.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(kept[0].filename().string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(bad.problem), std::string::npos) << lines[0];

    // Saving afterwards writes a fresh file and leaves the kept one alone.
    store.SetInt("coins", 1);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 1);
    EXPECT_EQ(ReadText(kept[0]), bad.content);
}

// The column in a problem points at the character that does not fit: in UnclosedArray the brace at
// column 29 stands where the array should have gone on or closed. TrailingText is a valid object
// followed by a second one, which must not pass as a good file.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStoreBadFile,
    ::testing::Values(BadFile{"Garbage", "\x01\x02not json at all", "not valid JSON"},
                      BadFile{"Truncated", R"({"coins": 12, "Save": "{\"lev)", "not valid JSON"},
                      BadFile{"Empty", "", "is empty"}, BadFile{"NotAnObject", R"([1, 2, 3])", "array"},
                      BadFile{"UnclosedArray", R"({"coins": 12, "stars": [1, 2})", "line 1, column 29"},
                      BadFile{"TrailingText", R"({"coins": 12} {})", "nothing after"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// One value the store cannot hold costs the player only that key: the others load, the bad
// one is logged, and the file is copied aside before the next save writes over it.
class KeyValueStoreBadKey : public KeyValueStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(KeyValueStoreBadKey, IsLeftOutAndTheFileIsCopiedAsideBeforeTheNextSave) {
    const BadFile& bad = GetParam();
    // The good members come first, so the test shows that a bad one after them does not cost what
    // was already read.
    const std::string content = R"({"GameDataMaxLevel": 7, "PlayerCoins": 250, )" + bad.content + "}";
    WriteText(file, content);

    Log::Capture log;
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("GameDataMaxLevel"), 7);
    EXPECT_EQ(store.GetInt("PlayerCoins"), 250);
    EXPECT_FALSE(store.HasKey("bad"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(bad.problem), std::string::npos) << log.Lines()[0];
    // The log line comes at open, but the copy is made only by the next flush, as the next check
    // and the later search for kept files show.
    EXPECT_NE(log.Lines()[0].find("copied aside"), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(ReadText(file), content) << "nothing is written before a save";

    store.SetInt("PlayerCoins", 260);
    ASSERT_TRUE(store.Flush());
    auto kept = FilesStartingWith(folder, "store.json.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadText(kept[0]), content) << "kept byte for byte";
    EXPECT_EQ(KeyValueStore(file).GetInt("PlayerCoins"), 260);
    // The file on disk is clean by now, so a second flush has nothing more to preserve.
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(FilesStartingWith(folder, "store.json.corrupt-").size(), 1u) << "one copy, not one per save";
}

// The 32-bit cases lie one step outside the range of -2147483648 to 2147483647. 1e400 and the 400
// digits exceed what a double can hold (about 1.8e308). The Latin1Key literal is split in two
// because a "d" straight after \xe4 would be read as another hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStoreBadKey,
    ::testing::Values(
        BadFile{"FloatValue", R"("bad": 2.5)", "\"bad\" with 2.5"},
        BadFile{"BoolValue", R"("bad": true)", "\"bad\" with true"},
        BadFile{"NestedObject", R"("bad": {"levelUpUniqueCount": 1})", "\"bad\" with a JSON object"},
        BadFile{"TooBigForInt32", R"("bad": 2147483648)", "32-bit"},
        BadFile{"TooSmallForInt32", R"("bad": -2147483649)", "32-bit"},
        // Values the JSON library refuses to read at all.
        BadFile{"OverflowsADouble", R"("bad": 1e400)", "\"bad\" with 1e400"},
        BadFile{"FourHundredDigits", "\"bad\": " + std::string(400, '7'), "\"bad\" with 7777"},
        BadFile{"Latin1Text", "\"bad\": \"caf\xe9\"", "UTF-8"},
        BadFile{"LoneSurrogate", R"("bad": "\ud800")", "surrogate"},
        BadFile{"Latin1Key",
                "\"b\xe4"
                "d\": 1",
                "its key cannot be read"},
        BadFile{"RawNewlineInText", "\"bad\": \"two\nlines\"", "control character"},
        // Saying what is wrong must not print a value nested 100 000 deep.
        BadFile{"NestedVeryDeep", "\"bad\":" + std::string(100000, '[') + std::string(100000, ']'),
                "\"bad\" with a JSON array"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(KeyValueStoreTest, AKnownKeyOfTheWrongKindIsLoggedOnceAndTheFileCopiedAsideBeforeTheNextSave) {
    const std::string content = R"({"GameDataMaxLevel": "12", "PlayerCoins": 40})";
    WriteText(file, content);
    Log::Capture log;
    KeyValueStore store(file);
    // Text under this key is valid in itself. The mismatch only shows once GetInt asks for a
    // number, so nothing can be logged at open.
    EXPECT_TRUE(log.Lines().empty()) << "the file alone cannot tell a number from text";
    EXPECT_EQ(store.GetInt("GameDataMaxLevel", 1), 1);
    // Repeats the read on purpose: a getter may be called often, and the log should hold a single
    // line for the key.
    EXPECT_EQ(store.GetInt("GameDataMaxLevel", 1), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("\"GameDataMaxLevel\" as text where the game reads a number"),
              std::string::npos)
        << log.Lines()[0];

    // Writes the very default the getter returned. The original text would now be lost, which is
    // why the flush must copy the file first.
    store.SetInt("GameDataMaxLevel", 1);
    ASSERT_TRUE(store.Flush());
    auto kept = FilesStartingWith(folder, "store.json.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadText(kept[0]), content);

    // A key the game itself changed from text to a number is no surprise.
    Log::Capture quiet;
    KeyValueStore again(file);
    // Replaces the loaded 40 during this run, so the wrong kind comes from the caller and not from
    // the file, and GetInt gives its default without a log line.
    again.SetString("PlayerCoins", "x");
    EXPECT_EQ(again.GetInt("PlayerCoins", 5), 5);
    EXPECT_TRUE(quiet.Lines().empty());
}

TEST_F(KeyValueStoreTest, AFifoOrALinkToADeviceIsKeptAsideAtOnceNotRead) {
    // Two ways a plain read would hang: opening a FIFO waits for a writer, and /dev/zero has no
    // end. The type must be checked before the content is read.
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "link to /dev/zero");
        if (fifo)
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/zero", file);
        Log::Capture log;
        KeyValueStore store(file); // must not block or read without end
        EXPECT_FALSE(store.HasKey("coins"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("not a regular file"), std::string::npos) << log.Lines()[0];
        store.SetInt("coins", 3);
        ASSERT_TRUE(store.Flush());
        // The flush must have put a regular file at the path; writing through the link would have
        // sent the data to the device.
        EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 3);
        for (const auto& kept : FilesStartingWith(folder, "store.json.corrupt-"))
            fs::remove(kept);
        // mkfifo and create_symlink both fail if the path exists, so the saved file has to go
        // before the next round.
        fs::remove(file);
    }
}

TEST_F(KeyValueStoreTest, ASecondBadFileDoesNotOverwriteTheFirstKeptOne) {
    // The two opens follow each other at once, so the kept names must differ even within a very
    // short time.
    WriteText(file, "first bad");
    { KeyValueStore store(file); }
    WriteText(file, "second bad");
    { KeyValueStore store(file); }

    auto kept = FilesStartingWith(folder, "store.json.corrupt-");
    ASSERT_EQ(kept.size(), 2u);
    // The contents are sorted because nothing here promises that the names sort in the order in
    // which the files were kept.
    std::vector<std::string> contents{ReadText(kept[0]), ReadText(kept[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first bad", "second bad"}));
}

TEST_F(KeyValueStoreTest, FlushThatCannotWriteReportsFailureAndKeepsTheValues) {
    // A parent that is a regular file: no permission trick, so it also fails as root.
    WriteText(folder / "not-a-folder", "x");
    fs::path blocked = folder / "not-a-folder" / "store.json";
    // Opened before the capture starts, so the single line counted below comes from the flush
    // alone.
    KeyValueStore store(blocked);
    store.SetInt("coins", 40);

    Log::Capture log;
    EXPECT_FALSE(store.Flush());
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(blocked.string()), std::string::npos) << lines[0];
    EXPECT_EQ(store.GetInt("coins"), 40);
}

TEST_F(KeyValueStoreTest, FlushThatCannotRenameReportsFailureAndLeavesNoTemp) {
    // Opened while the path is still free. With the folder already there, the constructor would
    // have met it first and the rename would not be what is tested.
    KeyValueStore store(file);
    store.SetInt("coins", 40);
    // Something that rename cannot replace now stands where the file goes.
    fs::create_directories(file / "in-the-way");

    Log::Capture log;
    EXPECT_FALSE(store.Flush());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("cannot rename"));
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_TRUE(fs::is_directory(file / "in-the-way"));
    // Writing the temp file worked and only the rename failed, so the flush has to remove it again
    // itself.
    EXPECT_FALSE(fs::exists(store.TempFile()));
    EXPECT_EQ(store.GetInt("coins"), 40);
}

TEST_F(KeyValueStoreTest, FolderIsCreatedOnFirstFlush) {
    // Two levels are missing, so the flush must create the whole chain and not just the last
    // folder.
    fs::path nested = folder / "data" / "reelbay" / "store.json";
    KeyValueStore store(nested);
    store.SetInt("GameDataMaxLevel", 2);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(KeyValueStore(nested).GetInt("GameDataMaxLevel"), 2);
}

TEST_F(KeyValueStoreTest, ALeftoverTempThatIsAFolderWithFilesIsMovedAsideAndSavingWorks) {
    WriteText(file, R"({"coins": 30})");
    // The folder has content, so a plain remove of the temp path fails and the store needs another
    // way to free the name.
    fs::create_directories(folder / "store.json.tmp" / "inner");
    WriteText(folder / "store.json.tmp" / "inner" / "x", "x");

    Log::Capture log;
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("coins"), 30);
    EXPECT_FALSE(fs::exists(store.TempFile()));
    // The kept name is built from the temp file's name, so it does not match the
    // "store.json.corrupt-" prefix used for the store itself.
    auto kept = FilesStartingWith(folder, "store.json.tmp.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadText(kept[0] / "inner" / "x"), "x") << "moved whole, nothing in it lost";
    EXPECT_TRUE(log.Contains("moved it aside"));

    store.SetInt("coins", 31);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 31);
}

// Two stores on one file stand for two games on one data folder: what one saved, the other's
// later save keeps unless it changed that key itself, and a merge rule keeps a key from going back.
TEST_F(KeyValueStoreTest, ASecondWriterDoesNotRollBackWhatTheFirstSaved) {
    WriteText(file, R"({"GameDataMaxLevel": 1, "PlayerCoins": 0, "Sound": 1, "ShopSkin": "NotPurchased"})");
    // Both stores load the same state before either saves. What each one loaded is its base for
    // telling its own changes from those of the other.
    KeyValueStore idle(file);   // sat on the map
    KeyValueStore player(file); // won levels 1-3
    // A rule belongs to the store object and not to the file, so each writer has to set it.
    for (KeyValueStore* store : {&idle, &player})
        store->SetMergeRule("GameDataMaxLevel", KeyValueStore::KeepLarger);

    player.SetInt("GameDataMaxLevel", 4);
    player.SetInt("PlayerCoins", 30);
    player.SetString("ShopSkin", "NotSelected");
    player.SetInt("Bonus", 1);
    ASSERT_TRUE(player.Flush());

    // The idle game rewrites what it holds (as items do when they are destroyed) and saves.
    idle.SetInt("PlayerCoins", 0);
    idle.SetString("ShopSkin", "NotPurchased");
    idle.SetInt("Sound", 0); // its own change
    ASSERT_TRUE(idle.Flush());

    KeyValueStore disk(file);
    EXPECT_EQ(disk.GetInt("GameDataMaxLevel"), 4);
    EXPECT_EQ(disk.GetInt("PlayerCoins"), 30);
    EXPECT_EQ(disk.GetString("ShopSkin"), "NotSelected");
    EXPECT_EQ(disk.GetInt("Bonus"), 1) << "a key the idle game never had";
    EXPECT_EQ(disk.GetInt("Sound"), 0);
    EXPECT_EQ(idle.GetInt("PlayerCoins"), 30) << "memory holds what was written";

    // A key with a rule never goes back even when this writer lowered it itself.
    idle.SetInt("GameDataMaxLevel", 2);
    idle.SetInt("PlayerCoins", 25); // spent: a change of its own
    ASSERT_TRUE(idle.Flush());
    EXPECT_EQ(KeyValueStore(file).GetInt("GameDataMaxLevel"), 4);
    EXPECT_EQ(KeyValueStore(file).GetInt("PlayerCoins"), 25);

    // Deleting counts as going back too: the rule keeps the 4 that is on disk.
    idle.DeleteKey("GameDataMaxLevel");
    ASSERT_TRUE(idle.Flush());
    EXPECT_EQ(KeyValueStore(file).GetInt("GameDataMaxLevel"), 4);
}

TEST_F(KeyValueStoreTest, SavingThatStartsToFailCountsOnceUntilASaveWorks) {
    KeyValueStore store(file);
    store.SetInt("coins", 1);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.SaveFailures(), 0);

    // The store is already open, so the cleaning of leftover temps at open does not clear this
    // folder away.
    fs::create_directories(file.string() + ".tmp"); // every write of the temp fails now
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush());
    // The counter goes up when saving turns from working to failing, so two failed flushes in a
    // row add one. A caller can compare counts to notice new trouble without reporting it on each
    // retry.
    EXPECT_EQ(store.SaveFailures(), 1) << "failures in a row count once";
    EXPECT_EQ(store.GetInt("coins"), 1);

    fs::remove(file.string() + ".tmp");
    store.SetInt("coins", 2);
    EXPECT_TRUE(store.Flush()) << "the next flush tries again";
    EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 2);
    // Adds to the same counter. The successful flush just before ended the first row of failures,
    // so this one counts as new and gives 2.
    store.ReportSaveFailure(); // a frontend's own step after the flush failed
    EXPECT_EQ(store.SaveFailures(), 2);

    KeyValueStore memory;
    EXPECT_TRUE(memory.Flush());
    EXPECT_EQ(memory.SaveFailures(), 0);
}

TEST_F(KeyValueStoreTest, AValueTheGameFindsUnusableHasTheFileCopiedAsideBeforeTheSave) {
    // The outer JSON is valid and the record inside the string is cut off. The store loads it
    // without complaint; only the code that parses the record can tell.
    const std::string content = R"({"Save": "{\"levelUpUniqueCount\":", "coins": 5})";
    WriteText(file, content);
    KeyValueStore store(file);
    // Must come before SetString: once the key is overwritten, the value no longer counts as one
    // that came from the file.
    store.MarkUnusable("Save");
    store.SetString("Save", "{}");
    ASSERT_TRUE(store.Flush());
    auto kept = FilesStartingWith(folder, "store.json.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadText(kept[0]), content);

    // A value the game itself wrote this run is its own: no copy.
    store.SetString("Save", "{\"levelUpUniqueCount\":1}");
    store.MarkUnusable("Save");
    ASSERT_TRUE(store.Flush());
    // Still the one copy from the first flush, so the second MarkUnusable asked for none.
    EXPECT_EQ(FilesStartingWith(folder, "store.json.corrupt-").size(), 1u);
}

} // namespace
} // namespace reelbay
