/*
 * Keeps the count and the longest length of each kind caught, and pays a sea's reward when its
 * last missing kind is found. The store and the lists of kinds and seas must be set before
 * RestoreFromStore fills in the saved progress. After that Record updates memory and store
 * together, and a first catch also raises the unseen mark and checks the seas.
 */
#include "game/album/FishAlbum.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/state/PlayerCoins.h"

#include <algorithm>

namespace reelbay {

namespace {

constexpr const char* kUnseenKey = "AlbumUnseen";

std::string CaughtKey(const FishAlbum::Kind& kind) {
    return "AlbumCaught_" + kind.name;
}
std::string LargestKey(const FishAlbum::Kind& kind) {
    return "AlbumLargest_" + kind.name;
}
std::string PaidKey(const FishAlbum::Sea& sea) {
    return "AlbumSeaPaid_" + sea.backdrop;
}

int ReadCount(KeyValueStore& store, const std::string& key, int most) {
    // Setting the rule here gives each count, length and paid key its merge rule before the key is
    // read.
    store.SetMergeRule(key, KeyValueStore::KeepLarger);
    const int32_t value = store.GetInt(key, 0);
    if (value >= 0 && value <= most)
        return value;
    Log::Warn("FishAlbum: {} holds {}, outside 0..{}; read as 0", key, value, most);
    return 0;
}

// splitmix64: an even spread from any salt, without a draw from the game's random stream.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

void FishAlbum::RestoreFromStore() {
    for (Kind& kind : kinds) {
        kind.caught = ReadCount(*store, CaughtKey(kind), INT32_MAX);
        kind.largest = ReadCount(*store, LargestKey(kind), INT32_MAX);
    }
    for (Sea& sea : seas)
        sea.paid = ReadCount(*store, PaidKey(sea), 1) == 1;
    unseen = store->GetInt(kUnseenKey, 0) == 1;
}

const FishAlbum::Kind* FishAlbum::Find(int kind) const {
    for (const Kind& k : kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

FishAlbum::Kind* FishAlbum::FindKind(int kind) {
    return const_cast<Kind*>(std::as_const(*this).Find(kind));
}

bool FishAlbum::IsNew(int kind) const {
    const Kind* k = Find(kind);
    return k && k->caught == 0;
}

int FishAlbum::Record(int kind, uint64_t salt) {
    Kind* k = FindKind(kind);
    if (!k)
        return 0;
    // Lengths 8 to 12 give a span of 5, and a remainder of 0 to 4 then yields 8 to 12. The kind
    // goes into the upper 32 bits so that two kinds recorded with one salt mix different inputs.
    // minLength must not exceed maxLength.
    const uint64_t span = static_cast<uint64_t>(k->maxLength - k->minLength) + 1;
    const int length =
        k->minLength + static_cast<int>(Mix(salt ^ (static_cast<uint64_t>(kind) << 32)) % span);
    const bool first = k->caught == 0;
    // The count stays at INT32_MAX, as one more would overflow the int.
    if (k->caught < INT32_MAX)
        ++k->caught;
    k->largest = std::max(k->largest, length);
    store->SetInt(CaughtKey(*k), k->caught);
    store->SetInt(LargestKey(*k), k->largest);
    // Only a first catch can complete a set, because FoundIn asks whether a kind was caught at
    // all. The count is raised earlier so that FoundIn already includes this kind.
    if (first) {
        unseen = true;
        store->SetInt(kUnseenKey, 1);
        PayCompletedSeas(kind);
    }
    return length;
}

void FishAlbum::PayCompletedSeas(int kind) {
    for (Sea& sea : seas) {
        // In a sea of five kinds, a first catch that brings FoundIn to 4 is skipped here, and the
        // one that brings it to 5 pays.
        if (sea.paid || std::find(sea.kinds.begin(), sea.kinds.end(), kind) == sea.kinds.end() ||
            FoundIn(sea) < static_cast<int>(sea.kinds.size()))
            continue;
        sea.paid = true;
        store->SetInt(PaidKey(sea), 1);
        Log::Info("FishAlbum: the {} set is complete; it pays {} coins", sea.backdrop, sea.reward);
        if (playerCoins)
            playerCoins->Increase(sea.reward);
    }
}

void FishAlbum::MarkSeen() {
    if (!unseen)
        return;
    unseen = false;
    store->SetInt(kUnseenKey, 0);
}

int FishAlbum::Found() const {
    return static_cast<int>(
        std::count_if(kinds.begin(), kinds.end(), [](const Kind& k) { return k.caught > 0; }));
}

// A kind without a card counts as not found, so a sea that lists one does not complete.
int FishAlbum::FoundIn(const Sea& sea) const {
    return static_cast<int>(std::count_if(sea.kinds.begin(), sea.kinds.end(), [this](int kind) {
        const Kind* k = Find(kind);
        return k && k->caught > 0;
    }));
}

} // namespace reelbay
