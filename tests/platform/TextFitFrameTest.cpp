// Every text fits its box in every language: the game's real windows (the album's cards and
// the settings' switches included) with every element shown, each keyed label in each
// language and each text the code sets at its longest, measured with the game's font through
// the text renderer, at the design size and at the tallest portrait screen.
#include "engine/ui/UiLabel.h"
#include "game/state/LanguageSetting.h"
#include "platform/common/FrameShapes.h"
#include "platform/sdl/TextRenderer.h"
#include "tests/platform/FrameProbe.h"
#include "ui/album/AlbumUI.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace reelbay {
namespace {

using Texts = std::vector<std::string>;

// The texts the code puts into a label, at their longest: the largest numbers each can show.
// A label not named here shows its key's text or a number.
std::map<std::string, std::function<Texts(const StringTable&)>> CodeTexts(const LanguageSetting& language) {
    auto counts = [](const char* key, std::initializer_list<int64_t> list) {
        return [key, numbers = std::vector<int64_t>(list)](const StringTable& t) {
            Texts out;
            for (int64_t n : numbers)
                out.push_back(t.Count(key, n));
            return out;
        };
    };
    auto level = [](const StringTable& t) { return Texts{t.Text("hud.level", {{"level", "50"}})}; };
    auto switches = [](const char* on, const char* off) {
        return [on, off](const StringTable& t) { return Texts{t.Text(on), t.Text(off)}; };
    };
    std::map<std::string, std::function<Texts(const StringTable&)>> texts{
        {"LevelLabel", level},
        {"GoalCardLevel", level},
        {"GoalCardFishLabel", counts("goal.fish", {1, 99})},
        {"GoalCardTimeLabel", counts("goal.time", {1, 999})},
        {"TapLine", [](const StringTable& t) { return Texts{t.Text("intro.tapLine")}; }},
        {"TimePenaltyLabel",
         [](const StringTable& t) {
             return Texts{t.Text("hud.timePenalty", {{"seconds", "10.5"}})};
         }},
        {"WinTitle",
         [](const StringTable& t) {
             return Texts{t.Text("result.win"), t.Count("finale.title", 50)};
         }},
        {"StarsInviteLabel",
         [](const StringTable& t) {
             return Texts{t.Count("map.starsToWin", 1), t.Count("map.starsToWin", 150),
                          t.Text("map.everyStar")};
         }},
        {"SettingsMusicButtonLabel", switches("settings.musicOn", "settings.musicOff")},
        {"SettingsSoundsButtonLabel", switches("settings.soundsOn", "settings.soundsOff")},
        {"SettingsMotionButtonLabel", switches("settings.motionOn", "settings.motionOff")},
        {"SettingsLanguageButtonLabel",
         [&language](const StringTable& t) {
             Texts out;
             for (const StringTable& other : language.tables)
                 out.push_back(t.Text("settings.language", {{"language", other.Name()}}));
             return out;
         }},
        {"DailyGiftText",
         [](const StringTable& t) {
             return Texts{t.Text("coins.dailyGift", {{"day", "7"}, {"days", "7"}})};
         }},
        {"DailyGiftButtonLabel",
         [](const StringTable& t) {
             return Texts{t.Count("coins.collect", 1), t.Count("coins.collect", 999),
                          t.Text("coins.nextTomorrow")};
         }},
        {"RewardedAdButtonLabel",
         [](const StringTable& t) {
             return Texts{t.Count("coins.rewardedAd", 1, {{"coins", "50"}}),
                          t.Count("coins.rewardedAd", 3, {{"coins", "50"}})};
         }},
        {"ItemName",
         [](const StringTable& t) {
             Texts out;
             for (const std::string& key : t.Keys())
                 if (key.rfind("shop.item.", 0) == 0)
                     out.push_back(t.Text(key));
             return out;
         }},
    };
    for (const std::string& key : language.tables.front().Keys()) {
        if (key.rfind("album.kind.", 0) == 0)
            texts.emplace("AlbumCardName_" + key.substr(11),
                          [key](const StringTable& t) { return Texts{t.Text(key)}; });
        if (key.rfind("album.sea.", 0) == 0)
            texts.emplace("AlbumSeaName_" + key.substr(10),
                          [key](const StringTable& t) { return Texts{t.Text(key) + " 24/24"}; });
    }
    return texts;
}

// A text that touches what stands beside it in a row reads as one with it.
constexpr float kGapBeside = 8.0f;

// The room a label's text has: inside its own box, and inside the padding and border of every
// element around it (a label sized by its text must stay within them).
struct Room {
    float left, right;
};

Room RoomFor(const UiLabel& label) {
    const UiStyle& own = label.TargetStyle();
    const UiRect box = label.Box();
    // On a pill of its own in a row the text keeps off the pill's ends (a pill with no padding
    // of its own: a fixed width); without a pill, off its neighbours.
    const bool onPill = own.backgroundColor.a > 0;
    const bool unpadded =
        own.padding.left == 0.0f && own.padding.right == 0.0f && own.position != UiPosition::Absolute;
    const float inset = onPill && unpadded ? kGapBeside / 2.0f : 0.0f, beside = onPill ? 0.0f : kGapBeside;
    // The border is drawn over the box's edge, inside it: the text keeps off it too.
    Room room{box.x + std::max(own.padding.left, own.borderWidth) + inset,
              box.Right() - std::max(own.padding.right, own.borderWidth) - inset};
    const UiElement* child = &label;
    for (const UiElement* parent = label.Parent(); parent; child = parent, parent = parent->Parent()) {
        const UiStyle& around = parent->TargetStyle();
        const UiStyle& inside = child->TargetStyle();
        const UiRect outer = parent->Box();
        const bool inFlow = inside.position != UiPosition::Absolute;
        const float margin = child == &label ? 1.0f : 0.0f; // the label's own margins, at its parent only
        room.left = std::max(room.left, outer.x + around.borderWidth + margin * own.margin.left +
                                            (inFlow ? around.padding.left : 0.0f));
        room.right = std::min(room.right, outer.Right() - around.borderWidth - margin * own.margin.right -
                                              (inFlow ? around.padding.right : 0.0f));
        // Nor over what stands beside it (or beside what holds it) in a row.
        const UiRect holder = child->Box();
        if (inFlow && around.flexDirection == UiFlexDirection::Row)
            for (const auto& sibling : parent->Children()) {
                if (sibling.get() == child || !sibling->IsDisplayed() ||
                    sibling->TargetStyle().position == UiPosition::Absolute)
                    continue;
                const UiRect other = sibling->Box();
                if (other.Right() <= holder.x + holder.width / 2.0f)
                    room.left = std::max(room.left, other.Right() + beside);
                else if (other.x >= holder.x + holder.width / 2.0f)
                    room.right = std::min(room.right, other.x - beside);
            }
        // An absolute element stands in its parent's box; what holds that need not hold it.
        if (!inFlow)
            break;
    }
    return room;
}

class TextFitFrameTest : public probe::SceneFrameTest {};

TEST_F(TextFitFrameTest, EveryTextFitsItsBoxInEveryLanguageOnEveryPhoneShape) {
    BuildScene("Settings");
    SceneObject* albumObject = engine.Find("AlbumUI");
    ASSERT_NE(albumObject, nullptr);
    albumObject->GetComponent<AlbumUI>()->Show(); // its cards are made as it first shows
    Seconds(1.0f);
    LanguageSetting& language = *scene->Context().language;
    const auto codeTexts = CodeTexts(language);
    TextRenderer& font = frame->Renderer().Text();
    const std::vector<UiDocument*> documents = FindDocuments(engine);
    ASSERT_GE(documents.size(), 3u) << "the windows, the consent and the save notice";

    int checked = 0;
    for (const StringTable& table : language.tables) {
        ASSERT_TRUE(language.Choose(table.Code()));
        for (Vec2 size : {UiLayout::kDesignSize, Vec2{720.0f, 1680.0f}}) {
            for (UiDocument* document : documents) {
                UiLayout& doc = document->Layout();
                doc.SetRootSize(size);
                doc.ApplyTexts(table);
                // Everything shown at once: each label is checked where it stands in its window.
                // An album card shows its name once its kind is caught.
                std::vector<UiElement*> all{&doc.Root()};
                for (size_t i = 0; i < all.size(); ++i) {
                    all[i]->SetDisplay(UiDisplay::Flex);
                    all[i]->EnableInClassList("unseen", false);
                    for (const auto& child : all[i]->Children())
                        all.push_back(child.get());
                }
                for (UiElement* element : all) {
                    auto* label = dynamic_cast<UiLabel*>(element);
                    if (!label)
                        continue;
                    Texts candidates{label->Text()};
                    if (auto it = codeTexts.find(label->Name()); it != codeTexts.end())
                        candidates = it->second(table);
                    for (const std::string& text : candidates) {
                        if (text.empty())
                            continue;
                        label->SetText(text);
                        doc.Refresh();
                        const Room room = RoomFor(*label);
                        // As drawn: shrunk to fit as far as the label may shrink.
                        const float width =
                            font.Measure(text, label->TargetStyle().fontSize).x * label->FitScale();
                        const float centre = label->Box().x + label->Box().width / 2.0f;
                        ++checked;
                        EXPECT_TRUE(centre - width / 2.0f >= room.left - 1.0f &&
                                    centre + width / 2.0f <= room.right + 1.0f)
                            << table.Code() << " at " << size.x << " x " << size.y << ": \""
                            << (label->TextKey().empty() ? label->Name() : label->TextKey()) << "\" (\""
                            << text << "\", " << width << " px) overflows "
                            << (label->Parent() ? label->Parent()->Name() : std::string("the root")) << " ("
                            << room.left << " to " << room.right << ")";
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

} // namespace
} // namespace reelbay
