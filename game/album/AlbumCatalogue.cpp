/*
 * Turns the album's JSON into the cards, seas and texts that the game looks up. Loading from a
 * file goes through the text loader, which reads every field into local lists and replaces the
 * members only once the whole document has passed. A bad field throws JsonReadError, which the
 * loaders turn into false and a message for the caller.
 */
#include "game/album/AlbumCatalogue.h"

#include "engine/base/JsonField.h"
#include "engine/ui/StringTable.h"

namespace reelbay {

bool AlbumCatalogue::LoadFromFile(const std::filesystem::path& path, std::string* error) {
    try {
        // Reading the file happens before LoadFromJson's own handler is in place, so its failure
        // is caught here; a parse or field failure is handled there and arrives as a plain false.
        return LoadFromJson(JsonField::ReadFile(path), path.filename().string(), error);
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

bool AlbumCatalogue::LoadFromJson(std::string_view text, std::string_view source, std::string* error) {
    try {
        const nlohmann::json document = JsonField::Parse(text, source);
        const JsonField root(document, std::string(source));
        root.OnlyMembers({"cards", "seas", "texts"});

        std::vector<Card> readCards;
        for (const JsonField& entry : root.Member("cards").Elements(1, "a non-empty list of cards")) {
            entry.OnlyMembers({"kind", "title", "size", "art", "length"});
            Card card;
            card.kind = entry.Member("kind").Name();
            // Kinds must be unique because FindCard returns the first match and would hide a
            // second card.
            for (const Card& earlier : readCards)
                if (earlier.kind == card.kind)
                    entry.Member("kind").Fail("a second card for \"" + card.kind + "\"");
            card.title = entry.Member("title").Name();
            card.size = entry.Member("size").Name();
            card.art = entry.Member("art").Name();
            const auto [low, high] = entry.Member("length").Pair("[smallest, largest] in cm");
            // The second bound depends on the first: [8, 12] is accepted, [8, 8] is one fixed
            // length, and [12, 8] fails because 8 is below the smallest, 12.
            card.minLength = low.Whole(1, 100000, "a length from 1 to 100000 cm");
            card.maxLength = high.Whole(card.minLength, 100000,
                                        "a length from the smallest, " + std::to_string(card.minLength) +
                                            ", to 100000 cm");
            readCards.push_back(std::move(card));
        }

        std::vector<Sea> readSeas;
        for (const JsonField& entry : root.Member("seas").Elements(1, "a non-empty list of seas")) {
            entry.OnlyMembers({"backdrop", "title", "reward"});
            Sea sea;
            sea.backdrop = entry.Member("backdrop").Name();
            sea.title = entry.Member("title").Name();
            sea.reward = entry.Member("reward").Whole(0, 1000000, "a whole number from 0 to 1000000");
            readSeas.push_back(std::move(sea));
        }

        const JsonField words = root.Member("texts");
        words.OnlyMembers({"caught", "largest", "found", "seaProgress", "seaReward"});
        Texts readTexts{words.Member("caught").Name(), words.Member("largest").Name(),
                        words.Member("found").Name(), words.Member("seaProgress").Name(),
                        words.Member("seaReward").Name()};

        // The members change only from here on, so even a failure in the last text cannot leave
        // new cards beside old seas.
        cards = std::move(readCards);
        seas = std::move(readSeas);
        texts = std::move(readTexts);
        return true;
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

// The pointer goes into the cards list, so it holds only until the next successful load replaces
// that list; an unknown kind gives null.
const AlbumCatalogue::Card* AlbumCatalogue::FindCard(std::string_view kind) const {
    for (const Card& card : cards)
        if (card.kind == kind)
            return &card;
    return nullptr;
}

std::string AlbumCatalogue::Format(std::string pattern,
                                   std::initializer_list<std::pair<std::string_view, std::string>> values) {
    return StringTable::Fill(std::move(pattern), StringTable::Args(values));
}

} // namespace reelbay
