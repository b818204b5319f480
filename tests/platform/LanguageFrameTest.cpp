// The language button of the settings re-texts the map under the card at once, as drawn, and
// the choice is kept for the next start.
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UiLabel.h"
#include "game/state/LanguageSetting.h"
#include "tests/platform/FrameProbe.h"

namespace reelbay {
namespace {

bool ButtonText(Rgba c) {
    return c.r > 0.93f && c.g > 0.93f && c.b > 0.93f;
}

class LanguageFrameTest : public probe::SceneFrameTest {
protected:
    std::string Text(const char* name) const { return layout->Q<UiLabel>(name)->Text(); }
    void Tap(const char* name) { TapOn(*layout->Q(name)); }
    // How wide the white text on the map's shop button is drawn.
    float ShopTextWidth() {
        frame->Render(engine);
        const UiRect face = layout->Q("ShopButtonFace")->VisualRect();
        float left = face.Right(), right = face.x;
        for (float x = face.x; x < face.Right(); x += 1.0f)
            if (probe::CountInk(*frame, {x, face.y, 1.0f, face.height}, ButtonText) > 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1.0f);
            }
        return right - left;
    }
};

TEST_F(LanguageFrameTest, TheLanguageButtonReTextsTheMapAtOnceAndTheChoiceIsKept) {
    BuildScene("SettingsLanguageButton");
    EXPECT_EQ(Text("ShopButtonLabel"), "Shop");
    const float english = ShopTextWidth();
    EXPECT_GT(english, 60.0f);

    Tap("SettingsButtonFace");
    EXPECT_EQ(Text("SettingsLanguageButtonLabel"), "Language: English");
    Tap("SettingsLanguageButtonFace"); // Deutsch
    Tap("SettingsLanguageButtonFace"); // Español
    EXPECT_EQ(Text("SettingsLanguageButtonLabel"), "Idioma: Español");
    EXPECT_EQ(Text("SettingsTitle"), "Ajustes");
    EXPECT_EQ(Text("SettingsMusicButtonLabel"), "Música: sí");
    EXPECT_EQ(Text("ShopButtonLabel"), "Tienda") << "the map under the card, before it closes";
    Tap("SettingsDoneButtonFace");
    EXPECT_GT(ShopTextWidth(), english + 10.0f) << "\"Tienda\" is drawn where \"Shop\" was";
    EXPECT_EQ(engine.Store().GetString("Language"), "es");

    // The next start speaks Spanish whatever the system's locale says.
    Engine next(5);
    next.UseStore(engine.Store());
    GameScene again(next, GameScene::DefaultDataRoot());
    again.SetSystemLocale("de_DE.UTF-8");
    std::string error;
    ASSERT_TRUE(again.Build(error)) << error;
    next.Step();
    EXPECT_EQ(again.Context().language->Texts().Code(), "es");
}

} // namespace
} // namespace reelbay
