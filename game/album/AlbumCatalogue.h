#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

// The album's designer data (data/album/album.json): a card for every kind that swims, the
// seas whose sets pay coins, and the card texts.
//
//   { "cards": [ { "kind": "Fish_Small1",       // a fish or creature of data/sealife
//                  "title": "Sunny Minnow",     // the name on the card
//                  "size": "Small",             // the size class as the card shows it
//                  "art": "fish_small1",        // the picture (data/art)
//                  "length": [8, 12] }, ... ],  // a catch's length in cm, smallest to largest
//     "seas": [ { "backdrop": "bg_lagoon",      // the backdrop that makes a level this sea
//                 "title": "Lagoon",
//                 "reward": 100 }, ... ],       // coins for the whole set, paid once
//     "texts": { "caught": "x{count}", "largest": "{length} cm", "found": "{found}/{total}",
//                "seaProgress": "{title} {found}/{total}", "seaReward": "+{coins}" } }
//
// The texts are the cards' number formats; the words (the names in the player's language, the
// unseen card's "?", a done set's "Done!") are the string tables' (album.kind.<kind>,
// album.sea.<backdrop>, album.unknown, album.seaDone), with the titles here as the fallback.
//
// Loading fails with one line naming the file, the field and the value, and leaves the
// catalogue as it was.
class AlbumCatalogue {
public:
    struct Card {
        std::string kind;
        std::string title;
        std::string size;
        std::string art;
        int minLength = 1;
        int maxLength = 1;
    };
    struct Sea {
        std::string backdrop;
        std::string title;
        int reward = 0;
    };
    struct Texts {
        std::string caught;
        std::string largest;
        std::string found;
        std::string seaProgress;
        std::string seaReward;
    };

    bool LoadFromFile(const std::filesystem::path& path, std::string* error = nullptr);
    // `source` names the file in messages.
    bool LoadFromJson(std::string_view text, std::string_view source, std::string* error = nullptr);

    const std::vector<Card>& Cards() const { return cards; }
    const std::vector<Sea>& Seas() const { return seas; }
    const Texts& Text() const { return texts; }
    const Card* FindCard(std::string_view kind) const;

    // `pattern` with each "{name}" replaced by its value.
    static std::string Format(std::string pattern,
                              std::initializer_list<std::pair<std::string_view, std::string>> values);

private:
    std::vector<Card> cards;
    std::vector<Sea> seas;
    Texts texts;
};

} // namespace reelbay
