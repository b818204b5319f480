/*
 * Turns designer JSON into a list of chests and keeps a parallel list of flags for the opened
 * ones. Loading replaces both lists and closes every chest, so RestoreFromStore has to run after
 * it to bring the player's progress back. Opening a chest asks RewardOf what is due at that
 * moment, pays it, then sets the flag in memory and in the store. Whether a chest is reached is
 * not kept anywhere: it is worked out from the star total on each call.
 */
#include "game/shop/StarChests.h"

#include "engine/base/JsonField.h"
#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/shop/Character.h"
#include "game/shop/Skin.h"
#include "game/state/LevelStars.h"
#include "game/state/PlayerCoins.h"

#include <algorithm>
#include <limits>

namespace reelbay {

bool StarChests::LoadFromFile(const std::filesystem::path& path, int mostStars,
                              const std::vector<Character*>& characters, std::string* error) {
    try {
        return LoadFromJson(JsonField::ReadFile(path), path.string(), mostStars, characters, error);
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

bool StarChests::LoadFromJson(std::string_view text, std::string_view source, int mostStars,
                              const std::vector<Character*>& characters, std::string* error) {
    try {
        const nlohmann::json document = JsonField::Parse(text, source);
        const JsonField root(document, std::string(source));
        root.OnlyMembers({"starsPerChest", "chests"});
        // The upper bound is at least 1, so the range holds a value even when mostStars is 0.
        const int32_t every =
            root.Member("starsPerChest")
                .Whole(1, std::max(1, mostStars), "a whole number from 1 to the most stars");
        const JsonField list = root.Member("chests");
        const std::vector<JsonField> entries = list.Elements();
        // The division drops the rest: with 50 stars and a chest every 15, 3 chests are expected
        // and the last 5 stars open nothing.
        const size_t wanted = static_cast<size_t>(mostStars / every);
        if (entries.size() != wanted)
            list.Fail("expected " + std::to_string(wanted) + " chests (one every " + std::to_string(every) +
                      " of " + std::to_string(mostStars) + " stars), got " + std::to_string(entries.size()));
        std::vector<Chest> read;
        for (const JsonField& entry : entries) {
            // Coins are required beside an outfit too, since RewardOf falls back to them once the
            // skin is owned.
            entry.OnlyMembers({"coins"}, {"outfit", "picture"});
            Chest chest;
            chest.coins = entry.Member("coins").Whole(1, std::numeric_limits<int32_t>::max(),
                                                      "a whole number of coins >= 1");
            if (const auto outfit = entry.Optional("outfit")) {
                const std::string name = outfit->Name();
                for (const Character* character : characters)
                    for (Skin* skin : character->Skins())
                        if (skin->AssetName() == name)
                            chest.outfit = skin;
                if (!chest.outfit)
                    outfit->Expected("the name of a skin in the shop");
                chest.picture = entry.Member("picture").Name();
            } else if (entry.Has("picture")) {
                entry.Member("picture").Fail("only an outfit has a picture");
            }
            read.push_back(chest);
        }
        // Members change only from here on, after every entry has been read, so a failed load
        // leaves the earlier chests and flags in place.
        starsPerChest = every;
        chests = std::move(read);
        opened.assign(chests.size(), false);
        return true;
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

std::string StarChests::StoreKey(int chest) {
    return kStoreKeyPrefix + std::to_string(chest);
}

int StarChests::StarsToGo(int chest) const {
    const int total = levelStars ? levelStars->Total() : 0;
    // With 15 stars per chest, chest 3 needs 45: a total of 38 leaves 7 to go, and a total of 50
    // leaves 0 rather than -5.
    return std::max(0, StarsFor(chest) - total);
}

bool StarChests::IsOpened(int chest) const {
    return Has(chest) && opened[static_cast<size_t>(chest - 1)];
}

StarChests::Reward StarChests::RewardOf(int chest) const {
    if (!Has(chest))
        return {};
    const Chest& c = chests[static_cast<size_t>(chest - 1)];
    if (c.outfit && c.outfit->State() == ShopItemState::NotPurchased)
        return {0, c.outfit, c.picture};
    return {c.coins, nullptr, {}};
}

void StarChests::RestoreFromStore() {
    for (int chest = 1; chest <= Count(); ++chest) {
        const std::string key = StoreKey(chest);
        // Opened is 1 and closed is 0, so the larger value is the opened one and a merge cannot
        // close a chest.
        store->SetMergeRule(key, KeyValueStore::KeepLarger);
        const int stored = store->GetInt(key, 0);
        if (stored != 0 && stored != 1)
            Log::Warn("StarChests: {} holds {}, not 0 or 1; taken as {}", key, stored,
                      stored > 0 ? "opened" : "closed");
        opened[static_cast<size_t>(chest - 1)] = stored > 0;
    }
    ++revision;
}

StarChests::Reward StarChests::Open(int chest) {
    if (!Has(chest) || IsOpened(chest) || !IsReached(chest))
        return {};
    // Read before paying: Grant makes the skin owned, after which RewardOf would answer with the
    // coins instead.
    const Reward reward = RewardOf(chest);
    if (reward.outfit)
        reward.outfit->Grant();
    else
        playerCoins->Increase(reward.coins);
    opened[static_cast<size_t>(chest - 1)] = true;
    store->SetInt(StoreKey(chest), 1);
    // The reward and the opened chest reach the disk together: never paid twice, never lost.
    store->Flush();
    ++revision;
    Log::Info("StarChests: chest {} ({} stars) gives {}", chest, StarsFor(chest),
              reward.outfit ? "the outfit " + reward.outfit->AssetName()
                            : std::to_string(reward.coins) + " coins");
    return reward;
}

} // namespace reelbay
