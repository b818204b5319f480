/*
 * Loads shop catalogues and checks the characters and skins they produce, first with the game's
 * own data file and then with small JSON texts built in memory. The real file is judged by the
 * rules a playable shop needs: one selected character, rising prices, unique store keys and usable
 * movement values. ValidCatalogue gives the other tests a correct starting point, which the table
 * of broken files damages in one place per case. A failed load must give one exact message and
 * leave both the catalogue and the engine's assets as they were.
 */
#include "game/shop/ShopCatalogue.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/Skin.h"
#include "game/shop/SkinsShopItems.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>

namespace reelbay {
namespace {

using nlohmann::json;

// Starts from this source file's own path; three steps up from tests/game/shop lead to the root
// that holds data. If the compiler was given a relative source path, __FILE__ is relative too, and
// the result then depends on the working directory.
std::filesystem::path RealCatalogue() {
    return std::filesystem::path(__FILE__).parent_path() / "../../../data/shop/characters.json";
}

// Both sources over the loaded characters, created on a fresh object.
void RestoreThroughTheSources(Engine& engine, const ShopCatalogue& catalogue) {
    SceneObject& object = engine.CreateObject("ShopItems");
    // The object stays inactive while the components are wired, so that both links are set by the
    // time it is activated. The skins source needs the characters source to know whose skins to
    // list.
    object.SetActive(false);
    auto& characters = object.AddComponent<CharactersShopItems>();
    characters.characters = catalogue.Characters();
    object.AddComponent<SkinsShopItems>().charactersShopItems = &characters;
    object.SetActive(true);
}

int Count(const std::vector<Skin*>& skins, ShopItemState state) {
    int n = 0;
    for (const Skin* s : skins)
        n += s->State() == state ? 1 : 0;
    return n;
}

TEST(ShopCatalogueTest, TheGamesCatalogueLoadsAndStartsAFreshStoreWithOneBear) {
    Engine engine;
    ShopCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadFromFile(RealCatalogue(), engine, &error)) << error;
    const auto& characters = catalogue.Characters();
    ASSERT_GE(characters.size(), 4u);

    // The capture has to exist before the sources restore their items, as the repair line would be
    // logged during that call.
    Log::Capture log;
    RestoreThroughTheSources(engine, catalogue);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.find("no Selected item"), std::string::npos) << line; // the defaults need no repair

    // One set for characters and skins together, because they share one store: a skin with a
    // character's key would overwrite that character's saved state.
    std::set<std::string> keys;
    std::set<std::tuple<float, float, float, float, float>> movements;
    // Starts below zero so that a first character costing 0 still passes the strictly rising
    // check.
    int previousPrice = -1;
    for (size_t i = 0; i < characters.size(); ++i) {
        const Character& c = *characters[i];
        SCOPED_TRACE(c.AssetName());
        // Only the first character is selected on a fresh store; the others have to be bought.
        EXPECT_EQ(c.State(), i == 0 ? ShopItemState::Selected : ShopItemState::NotPurchased);
        EXPECT_GT(c.Price(), previousPrice); // later characters cost more
        previousPrice = c.Price();
        // The first character that has to be bought is kept within reach of a new player, at 150
        // to 300 coins.
        if (i == 1) {
            EXPECT_GE(c.Price(), 150);
            EXPECT_LE(c.Price(), 300);
        }
        ASSERT_GE(c.Skins().size(), 3u);
        EXPECT_EQ(Count(c.Skins(), ShopItemState::Selected), 1);
        // Together with the count of one above, this means the first skin is the default and no
        // other skin is selected.
        EXPECT_EQ(c.SelectedSkin(), c.Skins().front());
        for (size_t j = 1; j < c.Skins().size(); ++j) {
            EXPECT_EQ(c.Skins()[j]->State(), ShopItemState::NotPurchased);
            EXPECT_GE(c.Skins()[j]->Price(), 50);
            EXPECT_LE(c.Skins()[j]->Price(), 150);
        }
        // insert reports false in second when the key is already there, so a duplicate fails at
        // the item that repeats it.
        EXPECT_TRUE(keys.insert(c.shopItemStoreKey).second);
        EXPECT_FALSE(c.DisplayName().empty());
        for (const Skin* s : c.Skins()) {
            EXPECT_TRUE(keys.insert(s->shopItemStoreKey).second);
            EXPECT_FALSE(s->DisplayName().empty());
            EXPECT_FALSE(s->skeletonDataName.empty());
            EXPECT_EQ(s->SkeletonDataAsset(), nullptr); // resolved by the scene assembly later
            EXPECT_EQ(s->store, &engine.Store());
        }
        // Playable drift: a visible speed, a band inside the view, a sensible turn timer.
        EXPECT_GT(c.BoatSpeed() * 60, 0.2f);
        EXPECT_LT(c.BoatSpeed() * 60, 1.5f);
        EXPECT_GE(c.MinHorBorder(), -0.9f);
        EXPECT_LE(c.MaxHorBorder(), 0.9f);
        EXPECT_LT(c.MinHorBorder(), c.MaxHorBorder());
        EXPECT_GE(c.ChangeHorTimer(), 1.0f);
        EXPECT_GT(c.SpeedMultiplierWhale(), 1.0f);
        // Two characters that agree in all five movement values would play the same. A difference
        // in one value is enough to pass.
        EXPECT_TRUE(movements
                        .emplace(c.BoatSpeed(), c.SpeedMultiplierWhale(), c.MinHorBorder(), c.MaxHorBorder(),
                                 c.ChangeHorTimer())
                        .second);
        // Takes addresses to avoid copying the strings. This compiles only while the getters
        // return references, because the address of a temporary cannot be taken.
        for (const std::string* name :
             {&c.skeletonDataName, &c.userInterfaceSkeletonDataName, &c.UserInterfaceWinAnimationName(),
              &c.UserInterfaceLoseAnimationName(), &c.SelectLevelSprite(), &c.jellyfishAudioName,
              &c.sharkAudioName, &c.selectAudioName, &c.loseAudioName, &c.winAudioName,
              &c.AnalyticsParameterCharacterName()})
            EXPECT_FALSE(name->empty());
        EXPECT_EQ(c.JellyfishAudio(), nullptr);
        // Looking the character up by asset name must give the very same object, not an equal
        // copy.
        EXPECT_EQ(engine.Assets().Find<Character>(c.AssetName()), &c);
    }
}

// A small valid catalogue: two characters with two skins each.
json ValidCatalogue() {
    // Builds the fields that characters and skins have in common. The store key comes from the
    // name, so Bruno gets ShopBruno, and different names also mean different keys.
    auto item = [](const std::string& name, int price, const char* state) {
        return json{{"name", name},
                    {"displayName", name + " the bear"},
                    {"shopItemStoreKey", "Shop" + name},
                    {"price", price},
                    {"defaultValueWhenNoSaveFound", state},
                    {"saveWhenStateChanged", true},
                    {"skeletonDataName", "bear_" + name}};
    };
    auto character = [&](const std::string& name, int price, const char* state) {
        json c = item(name, price, state);
        // update merges these fields into the common ones. The first skin is free and selected and
        // the second costs 60, so each character has exactly one default skin.
        c.update(json{{"userInterfaceSkeletonDataName", "ui_" + name},
                      {"userInterfaceWinAnimationName", "win"},
                      {"userInterfaceLoseAnimationName", "lose"},
                      {"selectLevelSprite", "map_" + name},
                      {"jellyfishAudioName", "yuck"},
                      {"sharkAudioName", "whoa"},
                      {"selectAudioName", "yay"},
                      {"loseAudioName", "sigh"},
                      {"winAudioName", "cheer"},
                      {"boatSpeed", 0.01},
                      {"speedMultiplierWhale", 120},
                      {"minHorBorder", -0.6},
                      {"maxHorBorder", 0.6},
                      {"changeHorTimer", 4},
                      {"analyticsParameterCharacterName", name},
                      {"skins", json::array({item(name + "Plain", 0, "Selected"),
                                             item(name + "Hat", 60, "NotPurchased")})}});
        return c;
    };
    // The names that result are Bruno, BrunoPlain, BrunoHat, Ice, IcePlain and IceHat. The broken
    // cases reuse some of them to cause clashes, so renaming one here means changing the expected
    // messages as well.
    return json{{"characters",
                 json::array({character("Bruno", 0, "Selected"), character("Ice", 200, "NotPurchased")})}};
}

// Each case makes one edit to a valid catalogue, so the message it expects can only come from that
// edit. The whole text is compared, including the path to the field and the value found there.
TEST(ShopCatalogueTest, BrokenFilesGiveOneLineNamingFieldAndValue) {
    struct Case {
        std::function<void(json&)> breakIt;
        std::string message;
    };
    // Returns a reference, so an edit made through it changes the case's own JSON and not a copy.
    auto c0 = [](json& j) -> json& { return j["characters"][0]; };
    // Names and store keys must be unique across characters and skins alike, and the message
    // points at the earlier holder: giving characters[1] the name BrunoHat clashes with
    // characters[0].skins[1]. Prices must fit an int, so 3000000000 is refused as above
    // 2147483647. The right border is checked against the left one, so -0.7 fails against -0.6.
    // Wrong types, misspelt fields and empty lists each have their own wording.
    const std::vector<Case> cases = {
        {[&](json& j) { c0(j)["defaultValueWhenNoSaveFound"] = "selected"; },
         "test.json: characters[0].defaultValueWhenNoSaveFound: expected NotPurchased, NotSelected or "
         "Selected, "
         "got \"selected\""},
        {[](json& j) { j["characters"][1]["skins"][1]["price"] = -5; },
         "test.json: characters[1].skins[1].price: expected a whole number from 0 to 2147483647, got -5"},
        {[](json& j) { j["characters"][1]["skins"][0]["shopItemStoreKey"] = "ShopBruno"; },
         "test.json: characters[1].skins[0].shopItemStoreKey: \"ShopBruno\" is already used by "
         "characters[0]"},
        {[](json& j) { j["characters"][1]["name"] = "BrunoHat"; },
         "test.json: characters[1].name: \"BrunoHat\" is already used by characters[0].skins[1]"},
        {[&](json& j) { c0(j).erase("boatSpeed"); }, "test.json: characters[0].boatSpeed: missing"},
        {[](json& j) { j["characters"][1]["skins"][0].erase("skeletonDataName"); },
         "test.json: characters[1].skins[0].skeletonDataName: missing"},
        {[](json& j) { j["characters"][1]["skins"][1].erase("displayName"); },
         "test.json: characters[1].skins[1].displayName: missing"},
        {[&](json& j) { c0(j)["displayName"] = ""; },
         "test.json: characters[0].displayName: expected a non-empty string, got \"\""},
        {[](json& j) { j["characters"][1]["skins"] = json::array(); },
         "test.json: characters[1].skins: expected at least one skin, got []"},
        {[&](json& j) { c0(j)["defaultValueWhenNoSaveFound"] = "NotSelected"; },
         "test.json: characters: no character has defaultValueWhenNoSaveFound \"Selected\", so a fresh store "
         "would select none"},
        {[](json& j) { j["characters"][1]["skins"][0]["defaultValueWhenNoSaveFound"] = "NotPurchased"; },
         "test.json: characters[1].skins: no skin has defaultValueWhenNoSaveFound \"Selected\", so a fresh "
         "store would select none"},
        {[](json& j) { j["characters"][1]["defaultValueWhenNoSaveFound"] = "Selected"; },
         "test.json: characters[1].defaultValueWhenNoSaveFound: characters[0] is already selected on a fresh "
         "store; exactly one character may be"},
        {[&](json& j) { c0(j)["price"] = "100"; },
         "test.json: characters[0].price: expected a whole number from 0 to 2147483647, got \"100\""},
        {[&](json& j) { c0(j)["price"] = 3000000000LL; },
         "test.json: characters[0].price: expected a whole number from 0 to 2147483647, got 3000000000"},
        {[&](json& j) { c0(j)["saveWhenStateChanged"] = 1; },
         "test.json: characters[0].saveWhenStateChanged: expected true or false, got 1"},
        {[&](json& j) { c0(j)["boatSpeeed"] = 0.02; }, "test.json: characters[0].boatSpeeed: unknown field"},
        {[&](json& j) { c0(j)["boatSpeed"] = 0; },
         "test.json: characters[0].boatSpeed: expected a positive number, got 0"},
        {[&](json& j) { c0(j)["maxHorBorder"] = -0.7; },
         "test.json: characters[0].maxHorBorder: expected a number above minHorBorder -0.6, got -0.7"},
        {[&](json& j) { c0(j)["winAudioName"] = ""; },
         "test.json: characters[0].winAudioName: expected a non-empty string, got \"\""},
        {[](json& j) { j["characters"] = json::array(); },
         "test.json: characters: expected at least one character, got []"},
        {[](json& j) { j = json::array(); }, "test.json: expected an object, got []"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        json file = ValidCatalogue();
        c.breakIt(file);
        Engine engine;
        // Compared with the count before the load instead of with zero, so the check does not
        // depend on what a new engine already holds.
        const size_t assetsBefore = engine.Assets().Count();
        ShopCatalogue catalogue;
        std::string error;
        // The name passed in is only a label for messages; the text comes from memory and no file
        // is opened.
        EXPECT_FALSE(catalogue.LoadFromJson(file.dump(2), "test.json", engine, &error));
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(engine.Assets().Count(), assetsBefore); // nothing half-loaded
        EXPECT_TRUE(catalogue.Characters().empty());
    }
}

TEST(ShopCatalogueTest, UnreadableTextNamesTheFileAndThePlace) {
    Engine engine;
    ShopCatalogue catalogue;
    std::string error;
    // The stray comma is on the third line after four spaces and a brace, which puts it in column
    // 6.
    EXPECT_FALSE(catalogue.LoadFromJson("{\n  \"characters\": [\n    {,\n", "test.json", engine, &error));
    // rfind with position 0 tests only the beginning. The JSON parser's own wording follows and is
    // left open.
    EXPECT_EQ(error.rfind("test.json:3:6: syntax error", 0), 0u) << error;

    EXPECT_FALSE(catalogue.LoadFromFile("/nonexistent/characters.json", engine, &error));
    // The string still held the syntax error, so this also shows that a new error replaces the old
    // text and is not added to it.
    EXPECT_EQ(error, "/nonexistent/characters.json: cannot be read");
}

TEST(ShopCatalogueTest, ValidCatalogueBuildsLinkedAssetsAndRefusesToLoadTwice) {
    Engine engine;
    ShopCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadFromJson(ValidCatalogue().dump(), "test.json", engine, &error)) << error;
    ASSERT_EQ(catalogue.Characters().size(), 2u);
    const Character& ice = *catalogue.Characters()[1];
    EXPECT_EQ(ice.AssetName(), "Ice");
    EXPECT_EQ(ice.Price(), 200);
    EXPECT_EQ(ice.DisplayName(), "Ice the bear");
    EXPECT_EQ(ice.Skins()[1]->DisplayName(), "IceHat the bear");
    EXPECT_EQ(ice.defaultValueWhenNoSaveFound, ShopItemState::NotPurchased);
    EXPECT_EQ(ice.userInterfaceSkeletonDataName, "ui_Ice");
    EXPECT_FLOAT_EQ(ice.BoatSpeed(), 0.01f);
    // The skin linked to the character and the one registered with the engine must be the same
    // object, since its state is kept in the object.
    EXPECT_EQ(ice.Skins()[1], engine.Assets().Find<Skin>("IceHat"));
    EXPECT_EQ(ice.Skins()[1]->shopItemStoreKey, "ShopIceHat");

    // A new catalogue but the same engine: the clash comes from the assets registered by the first
    // load, not from anything this catalogue remembers.
    ShopCatalogue again;
    EXPECT_FALSE(again.LoadFromJson(ValidCatalogue().dump(), "test.json", engine, &error));
    EXPECT_EQ(error, "test.json: characters[0].name: \"Bruno\" is already the name of a loaded asset");
}

} // namespace
} // namespace reelbay
