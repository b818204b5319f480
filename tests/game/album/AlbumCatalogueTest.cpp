/*
 * Feeds the album catalogue JSON put together from a card and a sea. A good text must be readable
 * through the lookups, and a bad one must be refused with a one-line error naming the file and the
 * field, leaving the earlier data in place.
 */
#include "game/album/AlbumCatalogue.h"

#include <gtest/gtest.h>

namespace reelbay {
namespace {

// The card goes between the list's brackets as it is, so it may hold several cards joined by
// commas. The sea has a good default, so a case can break one part and leave the rest valid.
std::string
CatalogueText(const std::string& card,
              const std::string& sea = R"({"backdrop": "bg_lagoon", "title": "Lagoon", "reward": 100})") {
    return R"({"cards": [)" + card + R"(], "seas": [)" + sea + R"(], "texts": {"caught": "x{count}",
        "largest": "{length} cm", "found": "{found}/{total}",
        "seaProgress": "{title} {found}/{total}", "seaReward": "+{coins}"}})";
}

const std::string kMinnowCard =
    R"({"kind": "Fish_Small1", "title": "Sunny Minnow", "size": "Small", "art": "fish_small1", "length": [8, 12]})";

TEST(AlbumCatalogue, ReadsCardsSeasAndTexts) {
    AlbumCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadFromJson(CatalogueText(kMinnowCard), "album.json", &error)) << error;
    ASSERT_NE(catalogue.FindCard("Fish_Small1"), nullptr);
    EXPECT_EQ(catalogue.FindCard("Fish_Small1")->maxLength, 12);
    EXPECT_EQ(catalogue.Seas().at(0).reward, 100);
    EXPECT_EQ(AlbumCatalogue::Format(catalogue.Text().seaProgress,
                                     {{"title", "Reef"}, {"found", "3"}, {"total", "9"}}),
              "Reef 3/9");
}

TEST(AlbumCatalogue, BrokenDataIsRefusedWithTheFieldAndKeepsTheCatalogue) {
    // A repeated kind is blamed on the second card, and a range that runs backwards, 12 to 8, on
    // its upper end. The last text has an empty list of seas and no texts, and the error has to
    // name the seas.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {CatalogueText(kMinnowCard + "," + kMinnowCard), "cards[1].kind"},
        {CatalogueText(
             R"({"kind": "Fish_Small1", "title": "A", "size": "Small", "art": "a", "length": [12, 8]})"),
         "cards[0].length[1]"},
        {CatalogueText(
             R"({"kind": "Fish_Small1", "title": "", "size": "Small", "art": "a", "length": [1, 2]})"),
         "cards[0].title"},
        {CatalogueText(kMinnowCard, R"({"backdrop": "bg_reef", "title": "Reef", "reward": -5})"),
         "seas[0].reward"},
        {CatalogueText(kMinnowCard, R"({"backdrop": "bg_reef", "title": "Reef", "reward": 5, "colour": 1})"),
         "colour"},
        {R"({"cards": [)" + kMinnowCard + R"(], "seas": []})", "seas"},
    };
    AlbumCatalogue catalogue;
    std::string error;
    // A good load comes first, so there is one card that the refused loads could damage.
    ASSERT_TRUE(catalogue.LoadFromJson(CatalogueText(kMinnowCard), "album.json", &error)) << error;
    for (const auto& c : cases) {
        // Clears the last message, so an old one can't satisfy the checks of the next case.
        error.clear();
        EXPECT_FALSE(catalogue.LoadFromJson(c.text, "album.json", &error)) << c.message;
        EXPECT_NE(error.find("album.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(catalogue.Cards().size(), 1u) << "kept as it was";
    }
}

} // namespace
} // namespace reelbay
