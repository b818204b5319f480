#include "game/shop/ShopCatalogue.h"

#include "engine/core/Engine.h"
#include "game/shop/Character.h"
#include "game/shop/Skin.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace reelbay {

namespace {

using nlohmann::json;

// Thrown inside the reader only; LoadFromJson turns it into the returned error line.
struct CatalogueError {
    std::string message;
};

struct ItemRecord {
    std::string path; // "characters[1].skins[0]", for messages
    std::string name;
    std::string displayName;
    std::string shopItemStoreKey;
    int32_t price = 0;
    ShopItemState defaultValueWhenNoSaveFound = ShopItemState::NotPurchased;
    bool saveWhenStateChanged = true;
    std::string skeletonDataName;
};

struct CharacterRecord : ItemRecord {
    std::string userInterfaceSkeletonDataName;
    std::string userInterfaceWinAnimationName;
    std::string userInterfaceLoseAnimationName;
    std::string selectLevelSprite;
    std::string jellyfishAudioName;
    std::string sharkAudioName;
    std::string selectAudioName;
    std::string loseAudioName;
    std::string winAudioName;
    float boatSpeed = 0;
    float speedMultiplierWhale = 0;
    float minHorBorder = 0;
    float maxHorBorder = 0;
    float changeHorTimer = 0;
    std::string analyticsParameterCharacterName;
    std::vector<ItemRecord> skins;
};

const std::set<std::string, std::less<>> kItemFields = {"name",
                                                        "displayName",
                                                        "shopItemStoreKey",
                                                        "price",
                                                        "defaultValueWhenNoSaveFound",
                                                        "saveWhenStateChanged",
                                                        "skeletonDataName"};
const std::set<std::string, std::less<>> kCharacterFields = {"userInterfaceSkeletonDataName",
                                                             "userInterfaceWinAnimationName",
                                                             "userInterfaceLoseAnimationName",
                                                             "selectLevelSprite",
                                                             "jellyfishAudioName",
                                                             "sharkAudioName",
                                                             "selectAudioName",
                                                             "loseAudioName",
                                                             "winAudioName",
                                                             "boatSpeed",
                                                             "speedMultiplierWhale",
                                                             "minHorBorder",
                                                             "maxHorBorder",
                                                             "changeHorTimer",
                                                             "analyticsParameterCharacterName",
                                                             "skins"};

// A value as it stands in the file, cut short so that one message stays one readable line.
std::string Show(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    constexpr size_t kLimit = 60;
    if (text.size() > kLimit)
        text = text.substr(0, kLimit) + "...";
    return text;
}

std::string ShowFloat(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

class Reader {
public:
    explicit Reader(std::string_view sourceName) : source(sourceName) {}

    [[noreturn]] void Fail(const std::string& what) const { throw CatalogueError{source + ": " + what}; }

    const json& Field(const json& object, const std::string& path, const char* field) const {
        auto it = object.find(field);
        if (it == object.end())
            Fail(path + "." + field + " is missing");
        return *it;
    }

    std::string String(const json& object, const std::string& path, const char* field) const {
        const json& value = Field(object, path, field);
        if (!value.is_string())
            Fail(path + "." + field + " " + Show(value) + " is not a string");
        std::string text = value.get<std::string>();
        if (text.empty())
            Fail(path + "." + field + " \"\" is empty");
        return text;
    }

    int32_t Int32(const json& object, const std::string& path, const char* field) const {
        const json& value = Field(object, path, field);
        if (!value.is_number_integer())
            Fail(path + "." + field + " " + Show(value) + " is not an integer");
        const bool fits = value.is_number_unsigned()
                              ? value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                              : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                    value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!fits)
            Fail(path + "." + field + " " + Show(value) + " does not fit a 32-bit integer");
        return static_cast<int32_t>(value.get<int64_t>());
    }

    float Float(const json& object, const std::string& path, const char* field) const {
        const json& value = Field(object, path, field);
        if (!value.is_number())
            Fail(path + "." + field + " " + Show(value) + " is not a number");
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::fabs(number) > double{std::numeric_limits<float>::max()})
            Fail(path + "." + field + " " + Show(value) + " is out of range");
        return static_cast<float>(number);
    }

    bool Bool(const json& object, const std::string& path, const char* field) const {
        const json& value = Field(object, path, field);
        if (!value.is_boolean())
            Fail(path + "." + field + " " + Show(value) + " is not true or false");
        return value.get<bool>();
    }

    ShopItemState State(const json& object, const std::string& path, const char* field) const {
        const json& value = Field(object, path, field);
        if (!value.is_string())
            Fail(path + "." + field + " " + Show(value) + " is not a string");
        auto state = ParseShopItemState(value.get<std::string>());
        if (!state)
            Fail(path + "." + field + " " + Show(value) +
                 " is not a state name (NotPurchased, NotSelected or Selected)");
        return *state;
    }

    void OnlyKnownFields(const json& object, const std::string& path, bool character) const {
        for (const auto& [key, value] : object.items())
            if (!kItemFields.contains(key) && !(character && kCharacterFields.contains(key)))
                Fail(path + "." + key + " is not a known field");
    }

    ItemRecord Item(const json& object, const std::string& path, bool character) const {
        if (!object.is_object())
            Fail(path + " " + Show(object) + " is not an object");
        OnlyKnownFields(object, path, character);
        ItemRecord item;
        item.path = path;
        item.name = String(object, path, "name");
        item.displayName = String(object, path, "displayName");
        item.shopItemStoreKey = String(object, path, "shopItemStoreKey");
        item.price = Int32(object, path, "price");
        if (item.price < 0)
            Fail(path + ".price " + std::to_string(item.price) + " is negative");
        item.defaultValueWhenNoSaveFound = State(object, path, "defaultValueWhenNoSaveFound");
        item.saveWhenStateChanged = Bool(object, path, "saveWhenStateChanged");
        item.skeletonDataName = String(object, path, "skeletonDataName");
        return item;
    }

    CharacterRecord Character(const json& object, const std::string& path) const {
        CharacterRecord c;
        static_cast<ItemRecord&>(c) = Item(object, path, true);
        c.userInterfaceSkeletonDataName = String(object, path, "userInterfaceSkeletonDataName");
        c.userInterfaceWinAnimationName = String(object, path, "userInterfaceWinAnimationName");
        c.userInterfaceLoseAnimationName = String(object, path, "userInterfaceLoseAnimationName");
        c.selectLevelSprite = String(object, path, "selectLevelSprite");
        c.jellyfishAudioName = String(object, path, "jellyfishAudioName");
        c.sharkAudioName = String(object, path, "sharkAudioName");
        c.selectAudioName = String(object, path, "selectAudioName");
        c.loseAudioName = String(object, path, "loseAudioName");
        c.winAudioName = String(object, path, "winAudioName");
        c.boatSpeed = Float(object, path, "boatSpeed");
        if (c.boatSpeed <= 0)
            Fail(path + ".boatSpeed " + ShowFloat(c.boatSpeed) + " is not above 0");
        c.speedMultiplierWhale = Float(object, path, "speedMultiplierWhale");
        if (c.speedMultiplierWhale < 0)
            Fail(path + ".speedMultiplierWhale " + ShowFloat(c.speedMultiplierWhale) + " is negative");
        c.minHorBorder = Float(object, path, "minHorBorder");
        c.maxHorBorder = Float(object, path, "maxHorBorder");
        if (c.maxHorBorder <= c.minHorBorder)
            Fail(path + ".maxHorBorder " + ShowFloat(c.maxHorBorder) + " is not above minHorBorder " +
                 ShowFloat(c.minHorBorder));
        c.changeHorTimer = Float(object, path, "changeHorTimer");
        if (c.changeHorTimer <= 0)
            Fail(path + ".changeHorTimer " + ShowFloat(c.changeHorTimer) + " is not above 0");
        c.analyticsParameterCharacterName = String(object, path, "analyticsParameterCharacterName");

        const json& skins = Field(object, path, "skins");
        if (!skins.is_array())
            Fail(path + ".skins " + Show(skins) + " is not a list");
        if (skins.empty())
            Fail(path + ".skins [] is empty: a character needs at least one skin");
        for (size_t i = 0; i < skins.size(); ++i)
            c.skins.push_back(Item(skins[i], path + ".skins[" + std::to_string(i) + "]", false));
        return c;
    }

    // What only the whole catalogue can say: unique names and keys, and a selection on a
    // fresh store.
    void CheckCatalogue(const std::vector<CharacterRecord>& catalogue,
                        const DataAssetRegistry& registry) const {
        std::map<std::string, std::string, std::less<>> names; // name -> path of its first use
        std::map<std::string, std::string, std::less<>> keys;
        auto unique = [&](const ItemRecord& item) {
            if (auto [it, fresh] = names.emplace(item.name, item.path); !fresh)
                Fail(item.path + ".name \"" + item.name + "\" is already used by " + it->second);
            if (registry.Find<DataAsset>(item.name))
                Fail(item.path + ".name \"" + item.name + "\" is already the name of a loaded asset");
            if (auto [it, fresh] = keys.emplace(item.shopItemStoreKey, item.path); !fresh)
                Fail(item.path + ".shopItemStoreKey \"" + item.shopItemStoreKey + "\" is already used by " +
                     it->second);
        };
        // Exactly one Selected by default, so a fresh store starts with one bear in one skin.
        auto selection = [&](const auto& items, const std::string& listPath, const char* what) {
            const ItemRecord* first = nullptr;
            for (const ItemRecord& item : items) {
                if (item.defaultValueWhenNoSaveFound != ShopItemState::Selected)
                    continue;
                if (first)
                    Fail(item.path + ".defaultValueWhenNoSaveFound \"Selected\": " + first->path +
                         " is already selected on a fresh store; exactly one " + what + " may be");
                first = &item;
            }
            if (!first)
                Fail(listPath + ": no " + what +
                     " has defaultValueWhenNoSaveFound \"Selected\", so a fresh store would select none");
        };
        for (const CharacterRecord& c : catalogue) {
            unique(c);
            for (const ItemRecord& skin : c.skins)
                unique(skin);
        }
        selection(catalogue, "characters", "character");
        for (const CharacterRecord& c : catalogue)
            selection(c.skins, c.path + ".skins", "skin");
    }

private:
    std::string source;
};

void Fill(ShopItem& item, const ItemRecord& record, KeyValueStore& store) {
    item.displayName = record.displayName;
    item.price = record.price;
    item.defaultValueWhenNoSaveFound = record.defaultValueWhenNoSaveFound;
    item.shopItemStoreKey = record.shopItemStoreKey;
    item.saveWhenStateChanged = record.saveWhenStateChanged;
    item.skeletonDataName = record.skeletonDataName;
    item.store = &store;
}

} // namespace

bool ShopCatalogue::LoadFromFile(const std::filesystem::path& path, Engine& engine, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file)
        text << file.rdbuf();
    if (!file || file.bad()) {
        if (error)
            *error = path.string() + ": cannot be read";
        return false;
    }
    return LoadFromJson(text.str(), path.string(), engine, error);
}

bool ShopCatalogue::LoadFromJson(std::string_view text, std::string_view source, Engine& engine,
                                 std::string* error) {
    const Reader reader(source);
    std::vector<CharacterRecord> catalogue;
    try {
        json root;
        try {
            root = json::parse(text);
        } catch (const json::parse_error& e) {
            // The library's own text names the line and column.
            std::string what = e.what();
            if (auto at = what.find("] "); at != std::string::npos)
                what = what.substr(at + 2);
            reader.Fail("not valid JSON: " + what);
        }
        if (!root.is_object())
            reader.Fail("the catalogue " + Show(root) + " is not an object");
        for (const auto& [key, value] : root.items())
            if (key != "characters")
                reader.Fail(key + " is not a known field");
        const json& list = reader.Field(root, "the catalogue", "characters");
        if (!list.is_array())
            reader.Fail("characters " + Show(list) + " is not a list");
        if (list.empty())
            reader.Fail("characters [] is empty: the shop needs at least one character");
        for (size_t i = 0; i < list.size(); ++i)
            catalogue.push_back(reader.Character(list[i], "characters[" + std::to_string(i) + "]"));
        reader.CheckCatalogue(catalogue, engine.Assets());
    } catch (const CatalogueError& e) {
        if (error)
            *error = e.message;
        return false;
    } catch (const std::exception& e) {
        if (error)
            *error = std::string(source) + ": " + e.what();
        return false;
    }

    // Everything is valid: only now create the assets, so a bad file leaves none behind.
    DataAssetRegistry& assets = engine.Assets();
    KeyValueStore& store = engine.Store();
    std::vector<Character*> loaded;
    for (const CharacterRecord& record : catalogue) {
        Character& c = assets.Create<Character>(record.name);
        Fill(c, record, store);
        c.userInterfaceSkeletonDataName = record.userInterfaceSkeletonDataName;
        c.userInterfaceWinAnimationName = record.userInterfaceWinAnimationName;
        c.userInterfaceLoseAnimationName = record.userInterfaceLoseAnimationName;
        c.selectLevelSprite = record.selectLevelSprite;
        c.jellyfishAudioName = record.jellyfishAudioName;
        c.sharkAudioName = record.sharkAudioName;
        c.selectAudioName = record.selectAudioName;
        c.loseAudioName = record.loseAudioName;
        c.winAudioName = record.winAudioName;
        c.boatSpeed = record.boatSpeed;
        c.speedMultiplierWhale = record.speedMultiplierWhale;
        c.minHorBorder = record.minHorBorder;
        c.maxHorBorder = record.maxHorBorder;
        c.changeHorTimer = record.changeHorTimer;
        c.analyticsParameterCharacterName = record.analyticsParameterCharacterName;
        for (const ItemRecord& skinRecord : record.skins) {
            Skin& skin = assets.Create<Skin>(skinRecord.name);
            Fill(skin, skinRecord, store);
            c.skins.push_back(&skin);
        }
        loaded.push_back(&c);
    }
    characters = std::move(loaded);
    return true;
}

} // namespace reelbay
