/*
 * Loads the shop's characters and skins from JSON in two phases. The text is first parsed into
 * plain records, each field checked as it is read, and the records are then checked against each
 * other and against the assets already loaded. Only after that are Character and Skin assets
 * created and filled, so a rejected catalogue leaves the engine's assets untouched. Problems
 * travel as JsonReadError from the place that finds them up to the load methods, which turn them
 * into a false result and an error text.
 */
#include "game/shop/ShopCatalogue.h"

#include "engine/base/JsonField.h"
#include "engine/core/Engine.h"
#include "game/shop/Character.h"
#include "game/shop/Skin.h"

#include <limits>
#include <map>
#include <optional>
#include <sstream>

namespace reelbay {

namespace {

struct ItemRecord {
    explicit ItemRecord(JsonField node) : field(std::move(node)) {}

    JsonField field; // where it is in the file, for messages
    std::string name;
    std::string displayName;
    std::string shopItemStoreKey;
    int32_t price = 0;
    ShopItemState defaultValueWhenNoSaveFound = ShopItemState::NotPurchased;
    bool saveWhenStateChanged = true;
    std::string skeletonDataName;
};

// Derives from ItemRecord so that ReadItem, the uniqueness check and Fill treat a character's
// common fields the same way as a skin's.
struct CharacterRecord : ItemRecord {
    using ItemRecord::ItemRecord;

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

// The fields every shop item has; characters have more.
const std::initializer_list<std::string_view> kItemFields = {"name",
                                                             "displayName",
                                                             "shopItemStoreKey",
                                                             "price",
                                                             "defaultValueWhenNoSaveFound",
                                                             "saveWhenStateChanged",
                                                             "skeletonDataName"};

// Streaming keeps six significant digits and drops trailing zeros, so -0.6f shows in a message as
// -0.6.
std::string ShowFloat(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Expected has to throw rather than return, because the state is dereferenced right after it. A
// bare number 2 is refused for not being a string, while the string "2" passes, since
// ParseShopItemState also takes digits.
ShopItemState State(const JsonField& field) {
    auto state = field.IsString() ? ParseShopItemState(field.String()) : std::nullopt;
    if (!state)
        field.Expected("NotPurchased, NotSelected or Selected");
    return *state;
}

// Reads the fields that characters and skins share. Unknown members are not rejected here, because
// the allowed set differs between the two; callers run OnlyMembers first.
void ReadItem(const JsonField& node, ItemRecord& item) {
    item.name = node.Member("name").Name();
    item.displayName = node.Member("displayName").Name();
    item.shopItemStoreKey = node.Member("shopItemStoreKey").Name();
    // The range keeps the price non-negative and within int32_t: TryToPurchase passes -price to
    // Increase, so a price of -5 would become Increase(5).
    item.price = node.Member("price").Whole(0, std::numeric_limits<int32_t>::max(),
                                            "a whole number from 0 to 2147483647");
    item.defaultValueWhenNoSaveFound = State(node.Member("defaultValueWhenNoSaveFound"));
    item.saveWhenStateChanged = node.Member("saveWhenStateChanged").Bool();
    item.skeletonDataName = node.Member("skeletonDataName").Name();
}

CharacterRecord ReadCharacter(const JsonField& node) {
    // The allowed names are the shared item fields plus the character's own, so a field added to
    // the record needs its name here as well.
    node.OnlyMembers(kItemFields,
                     {"userInterfaceSkeletonDataName", "userInterfaceWinAnimationName",
                      "userInterfaceLoseAnimationName", "selectLevelSprite", "jellyfishAudioName",
                      "sharkAudioName", "selectAudioName", "loseAudioName", "winAudioName", "boatSpeed",
                      "speedMultiplierWhale", "minHorBorder", "maxHorBorder", "changeHorTimer",
                      "analyticsParameterCharacterName", "skins"});
    CharacterRecord c(node);
    ReadItem(node, c);
    c.userInterfaceSkeletonDataName = node.Member("userInterfaceSkeletonDataName").Name();
    c.userInterfaceWinAnimationName = node.Member("userInterfaceWinAnimationName").Name();
    c.userInterfaceLoseAnimationName = node.Member("userInterfaceLoseAnimationName").Name();
    c.selectLevelSprite = node.Member("selectLevelSprite").Name();
    c.jellyfishAudioName = node.Member("jellyfishAudioName").Name();
    c.sharkAudioName = node.Member("sharkAudioName").Name();
    c.selectAudioName = node.Member("selectAudioName").Name();
    c.loseAudioName = node.Member("loseAudioName").Name();
    c.winAudioName = node.Member("winAudioName").Name();
    c.boatSpeed = node.Member("boatSpeed").Positive();
    c.speedMultiplierWhale = node.Member("speedMultiplierWhale").NonNegative();
    c.minHorBorder = node.Member("minHorBorder").Number();
    const JsonField maxBorder = node.Member("maxHorBorder");
    c.maxHorBorder = maxBorder.Number();
    // Equal borders fail too, so there is some width between them: with a minimum of -0.6, a
    // maximum of -0.6 is refused and 0.6 passes. The message is attached to maxHorBorder.
    if (c.maxHorBorder <= c.minHorBorder)
        maxBorder.Expected("a number above minHorBorder " + ShowFloat(c.minHorBorder));
    c.changeHorTimer = node.Member("changeHorTimer").Positive();
    c.analyticsParameterCharacterName = node.Member("analyticsParameterCharacterName").Name();

    for (const JsonField& skinNode : node.Member("skins").Elements(1, "at least one skin")) {
        // A skin may hold the shared fields only; boatSpeed inside a skin, for example, is an
        // error.
        skinNode.OnlyMembers(kItemFields);
        ItemRecord skin(skinNode);
        ReadItem(skinNode, skin);
        c.skins.push_back(std::move(skin));
    }
    return c;
}

// What only the whole catalogue can say: unique names and keys, and a selection on a fresh
// store.
void CheckCatalogue(const JsonField& list, const std::vector<CharacterRecord>& catalogue,
                    const DataAssetRegistry& registry) {
    std::map<std::string, std::string, std::less<>> names; // name -> place of its first use
    std::map<std::string, std::string, std::less<>> keys;
    // emplace keeps the existing entry when the key is taken, so it->second still holds the path
    // of the first use for the message.
    auto unique = [&](const ItemRecord& item) {
        if (auto [it, fresh] = names.emplace(item.name, item.field.Path()); !fresh)
            item.field.Member("name").Fail("\"" + item.name + "\" is already used by " + it->second);
        // Names also have to be free in the registry, where earlier loads leave their assets;
        // loading the same catalogue twice into one engine stops here.
        if (registry.Find<DataAsset>(item.name))
            item.field.Member("name").Fail("\"" + item.name + "\" is already the name of a loaded asset");
        if (auto [it, fresh] = keys.emplace(item.shopItemStoreKey, item.field.Path()); !fresh)
            item.field.Member("shopItemStoreKey")
                .Fail("\"" + item.shopItemStoreKey + "\" is already used by " + it->second);
    };
    // Exactly one Selected by default, so a fresh store starts with one bear in one skin.
    auto selection = [](const auto& items, const JsonField& listField, const char* what) {
        // Remembers the first Selected item so that the message for a second one can point back to
        // it. With Selected, NotSelected, Selected, the third item fails and the message names the
        // first.
        const ItemRecord* first = nullptr;
        for (const ItemRecord& item : items) {
            if (item.defaultValueWhenNoSaveFound != ShopItemState::Selected)
                continue;
            if (first)
                item.field.Member("defaultValueWhenNoSaveFound")
                    .Fail(first->field.Path() + " is already selected on a fresh store; exactly one " + what +
                          " may be");
            first = &item;
        }
        if (!first)
            listField.Fail(
                std::string("no ") + what +
                " has defaultValueWhenNoSaveFound \"Selected\", so a fresh store would select none");
    };
    // Characters and skins go through the same two maps, so a skin cannot share a name or store
    // key with a character or with a skin of another character.
    for (const CharacterRecord& c : catalogue) {
        unique(c);
        for (const ItemRecord& skin : c.skins)
            unique(skin);
    }
    selection(catalogue, list, "character");
    // Each character needs its own default skin, even one that is not selected at the start,
    // because SelectedSkin is answered per character.
    for (const CharacterRecord& c : catalogue)
        selection(c.skins, c.field.Member("skins"), "skin");
}

// Copies the shared fields and leaves the state alone: an item stays NotPurchased until
// RestoreFromStore runs, whatever its default says. The store is kept as a bare pointer, so it has
// to outlive the item's use of it.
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
    try {
        // LoadFromJson reports its own read errors through the return value, so the catch below is
        // for ReadFile.
        return LoadFromJson(JsonField::ReadFile(path), path.string(), engine, error);
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

bool ShopCatalogue::LoadFromJson(std::string_view text, std::string_view source, Engine& engine,
                                 std::string* error) {
    // The records point into the document: it lives until the assets are made.
    nlohmann::json document;
    // Declared after the document, so the records are destroyed before the data they point into.
    std::vector<CharacterRecord> catalogue;
    try {
        document = JsonField::Parse(text, source);
        const JsonField root(document, std::string(source));
        root.OnlyMembers({"characters"});
        const JsonField list = root.Member("characters");
        for (const JsonField& node : list.Elements(1, "at least one character"))
            catalogue.push_back(ReadCharacter(node));
        CheckCatalogue(list, catalogue, engine.Assets());
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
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
            // Skins are separate registry assets, and the character keeps plain pointers to them
            // in file order, which is the order SelectedSkin searches.
            Skin& skin = assets.Create<Skin>(skinRecord.name);
            Fill(skin, skinRecord, store);
            c.skins.push_back(&skin);
        }
        loaded.push_back(&c);
    }
    // Replaced only at the end, so a failed load leaves the list from an earlier success as it
    // was.
    characters = std::move(loaded);
    return true;
}

} // namespace reelbay
