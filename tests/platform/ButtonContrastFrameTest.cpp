// The white words on the map's orange Shop button, as drawn: the button's own colour around
// them holds at least 3:1 against the text's white.
#include "app/GameScene.h"
#include "engine/ui/UiDocument.h"
#include "platform/common/FrameShapes.h"
#include "platform/sdl/FrameRenderer.h"
#include "tests/platform/FrameProbe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace reelbay {
namespace {

float LinearChannel(float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

float DrawnLuminance(Rgba c) {
    return 0.2126f * LinearChannel(c.r) + 0.7152f * LinearChannel(c.g) + 0.0722f * LinearChannel(c.b);
}

class ButtonContrastFrameTest : public probe::GameFrameTest {};

TEST_F(ButtonContrastFrameTest, TheShopButtonsWhiteWordsStandOutOfItsFace) {
    Engine engine{7};
    GameScene scene(engine, GameScene::DefaultDataRoot());
    std::string error;
    ASSERT_TRUE(scene.Build(error)) << error;
    frame->Renderer().AttachText(engine);
    for (int i = 0; i < 90; ++i)
        engine.Step(); // the map has come in
    UiElement* face = nullptr;
    for (UiDocument* doc : FindDocuments(engine))
        if (UiElement* main = doc->Layout().Q("MainMenu"))
            face = main->Q("ShopButtonFace");
    ASSERT_NE(face, nullptr);
    frame->Render(engine);

    // The face's colour is the one most of its inner pixels have; the text is the brightest.
    const UiRect box = face->VisualRect();
    std::map<std::tuple<int, int, int>, int> counts;
    float brightest = 0.0f;
    for (int y = static_cast<int>(box.y + box.height * 0.2f);
         y < static_cast<int>(box.Bottom() - box.height * 0.2f); ++y)
        for (int x = static_cast<int>(box.x + box.width * 0.1f);
             x < static_cast<int>(box.Right() - box.width * 0.1f); ++x) {
            const Rgba c = frame->Pixel(x, y);
            ++counts[{static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                      static_cast<int>(c.b * 255 + 0.5f)}];
            brightest = std::max(brightest, DrawnLuminance(c));
        }
    ASSERT_FALSE(counts.empty());
    const auto mode = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto [r, g, b] = mode->first;
    const float faceLuminance =
        DrawnLuminance({static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                        static_cast<float>(b) / 255.0f, 1.0f});
    EXPECT_GT(brightest, 0.9f) << "the button's words are drawn in white";
    EXPECT_GE((brightest + 0.05f) / (faceLuminance + 0.05f), 3.0f)
        << "face #" << std::hex << r << " " << g << " " << b;
}

} // namespace
} // namespace reelbay
