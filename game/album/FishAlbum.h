#pragma once

#include "engine/core/DataAsset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reelbay {

class KeyValueStore;
class PlayerCoins;

// What the player has caught, kind by kind, and which seas' sets are complete. Each kind keeps
// two store keys, "AlbumCaught_<name>" (how many) and "AlbumLargest_<name>" (the longest, in
// cm); a sea whose set has paid keeps "AlbumSeaPaid_<backdrop>" = 1, and "AlbumUnseen" = 1
// marks a first catch the album has not shown yet. A save without them is an empty album.
//
// Writing the keys changes the store's memory only: they reach the disk with the level's
// result (the win's flush in the frame of its goal, the loss's, the quit's), together with the
// coins a completed set pays, so a set can never pay twice.
class FishAlbum : public DataAsset {
public:
    struct Kind {
        int kind = 0;     // FRod.fishType: 1..20 fish, 101..111 creatures
        std::string name; // as the sea-life data spells it; names its store keys
        int minLength = 1;
        int maxLength = 1;
        int caught = 0;
        int largest = 0;
    };
    struct Sea {
        std::string backdrop; // names its store key
        std::vector<int> kinds;
        int reward = 0;
        bool paid = false;
    };

    // Designer-set.
    KeyValueStore* store = nullptr;
    PlayerCoins* playerCoins = nullptr;
    std::vector<Kind> kinds;
    std::vector<Sea> seas;

    // Reads every kind's and sea's keys; a negative or out-of-range value reads as none, with
    // one log line naming the key. Counts, lengths and paid sets merge with what another
    // writer saved by keeping the larger.
    void RestoreFromStore();

    // Null for a kind the album has no card for.
    const Kind* Find(int kind) const;
    // A kind with a card and no catch yet: its first catch is news.
    bool IsNew(int kind) const;
    // Counts a catch of `kind` with a length drawn from its range by `salt` (the same salt,
    // the same length: replays stay replays), pays every sea whose set it completes, and
    // returns the length; 0 and nothing stored for a kind without a card.
    int Record(int kind, uint64_t salt);

    bool HasUnseen() const { return unseen; }
    void MarkSeen();
    int Found() const;
    int FoundIn(const Sea& sea) const;

private:
    Kind* FindKind(int kind);
    void PayCompletedSeas(int kind);

    bool unseen = false;
};

} // namespace reelbay
