#include "engine/base/DataFolder.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiLayout.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reelbay {
namespace {

// WCAG's relative luminance and contrast ratio, on the style sheets' sRGB colours.
float RelativeLuminance(const Rgba& c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float ContrastRatio(const Rgba& a, const Rgba& b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

bool IsWhiteText(const Rgba& c) {
    return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f && c.a > 0.5f;
}

// The first background under the element that paints anything, when it is opaque; nullptr
// for text over the sea or over a see-through bar, which this check cannot judge.
const UiElement* SolidBackgroundUnder(const UiElement& label) {
    for (const UiElement* e = &label; e; e = e->Parent()) {
        const float alpha = e->TargetStyle().backgroundColor.a;
        if (alpha > 0.0f)
            return alpha >= 0.99f ? e : nullptr;
    }
    return nullptr;
}

void CollectLabelsOf(UiElement& element, std::vector<UiLabel*>& out) {
    if (auto* label = dynamic_cast<UiLabel*>(&element))
        out.push_back(label);
    for (const auto& child : element.Children())
        CollectLabelsOf(*child, out);
}

UiElement* ButtonFaceOf(UiElement& label) {
    for (UiElement* e = &label; e; e = e->Parent())
        if (e->ClassListContains("face"))
            return e;
    return nullptr;
}

// White text on a coloured button is read at a glance on a small screen in daylight: it holds
// at least 3:1 against its button, pressed or not.
class ButtonContrast : public ::testing::TestWithParam<const char*> {};

TEST_P(ButtonContrast, WhiteTextHoldsThreeToOneOnItsButton) {
    auto layout = UiLayout::LoadFile(DataFolder() / "ui" / GetParam());
    std::vector<UiLabel*> labels;
    CollectLabelsOf(layout->Root(), labels);
    int judged = 0;
    for (UiLabel* label : labels) {
        if (!IsWhiteText(label->TargetStyle().color))
            continue;
        UiElement* face = ButtonFaceOf(*label);
        for (bool pressed : {false, true}) {
            if (face)
                face->EnableInClassList("pressed", pressed);
            layout->Refresh();
            const UiElement* under = SolidBackgroundUnder(*label);
            if (!under)
                continue;
            ++judged;
            EXPECT_GE(ContrastRatio(label->TargetStyle().color, under->TargetStyle().backgroundColor), 3.0f)
                << label->Name() << " on " << under->Name() << (pressed ? " (pressed)" : "");
        }
        if (face)
            face->EnableInClassList("pressed", false);
    }
    if (std::string(GetParam()) == "windows.layout.json") {
        EXPECT_GT(judged, 0) << "the windows have white text on their buttons";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLayouts, ButtonContrast,
                         ::testing::Values("windows.layout.json", "consent.layout.json",
                                           "notice.layout.json"));

} // namespace
} // namespace reelbay
