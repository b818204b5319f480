/*
 * Checks the element tree on its own: search by name, class lists, display, sibling order,
 * ownership of children and click callbacks. MakeTree builds a small tree with repeated names, so
 * the searches have to choose between candidates. Most tests drive the elements directly; the
 * display test wraps the tree in a UiLayout, and the callback tests call Click() without any
 * pointer input.
 */
#include "engine/ui/UiElement.h"

#include "engine/ui/UiLabel.h"
#include "engine/ui/UiLayout.h"

#include <gtest/gtest.h>

namespace reelbay {
namespace {

// Root
//   Panel
//     Button (button)
//       Icon
//     Title (label)
//   Button (label)        <- same name, later in pre-order
//   Footer
//     Icon
std::unique_ptr<UiElement> MakeTree() {
    auto root = std::make_unique<UiElement>("Root");
    auto& panel = root->Add<UiElement>("Panel");
    // Add returns the new child, so the chained call puts Icon inside Button and not beside it.
    panel.Add<UiElement>("Button", UiElementType::Button).Add<UiElement>("Icon");
    panel.Add<UiLabel>("Title", "Reel Bay");
    root->Add<UiLabel>("Button", "second");
    root->Add<UiElement>("Footer").Add<UiElement>("Icon");
    return root;
}

TEST(UiElementTest, QFindsTheFirstDescendantInPreOrderAndNeverItself) {
    auto root = MakeTree();
    UiElement* panel = root->Q("Panel");
    ASSERT_NE(panel, nullptr);

    UiElement* button = root->Q("Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Type(), UiElementType::Button)
        << "the panel's button comes before the root's later child";
    // Pre-order visits Root's children as Panel, Button, Icon, Title, the second Button, Footer
    // and its Icon, so the icon under the button is met first.
    EXPECT_EQ(root->Q("Icon")->Parent(), button) << "depth first: the button's icon before the footer's";
    EXPECT_EQ(root->Q("Footer")->Q("Icon")->Parent()->Name(), "Footer");

    EXPECT_EQ(root->Q("Root"), nullptr) << "the element itself is not searched";
    EXPECT_EQ(panel->Q("Panel"), nullptr);
    EXPECT_EQ(root->Q("Missing"), nullptr);

    // The typed query skips a same-named element of another type.
    UiLabel* label = root->Q<UiLabel>("Button");
    // The first Button in pre-order is not a UiLabel, so the search has to go on to the second one
    // instead of stopping with null.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "second");
    EXPECT_EQ(root->Q<UiLabel>("Footer"), nullptr);
}

TEST(UiElementTest, ClassListAddsOnceAndRemoves) {
    UiElement e("E");
    e.AddToClassList("pressed");
    e.AddToClassList("pressed");
    e.AddToClassList("hidden");
    // The second add of "pressed" leaves one entry, and the list keeps the order in which the
    // classes were added.
    EXPECT_EQ(e.ClassList(), (std::vector<std::string>{"pressed", "hidden"}));
    e.RemoveFromClassList("pressed");
    // Removing a class that is not in the list does nothing.
    e.RemoveFromClassList("never-added");
    EXPECT_FALSE(e.ClassListContains("pressed"));
    e.EnableInClassList("on", true);
    EXPECT_TRUE(e.ClassListContains("on"));
    e.EnableInClassList("on", false);
    EXPECT_EQ(e.ClassList(), (std::vector<std::string>{"hidden"}));
}

TEST(UiElementTest, DisplayedOnlyWhenItAndEveryAncestorIsFlex) {
    // The layout takes ownership of the tree, so from here on it is reached through layout.Root().
    UiLayout layout(MakeTree());
    UiElement& root = layout.Root();
    UiElement* panel = root.Q("Panel");
    UiElement* icon = root.Q("Icon");
    EXPECT_TRUE(icon->IsDisplayed());

    panel->SetDisplay(UiDisplay::None);
    EXPECT_FALSE(panel->IsDisplayed()) << "reads see the change at once";
    EXPECT_FALSE(icon->IsDisplayed()) << "a hidden ancestor hides the subtree";
    // Footer is a sibling of the hidden panel, not a descendant, so it stays displayed.
    EXPECT_TRUE(root.Q("Footer")->IsDisplayed());

    panel->SetDisplay(UiDisplay::Flex);
    icon->SetDisplay(UiDisplay::None);
    EXPECT_TRUE(panel->IsDisplayed());
    EXPECT_FALSE(icon->IsDisplayed());
    // Without its inline value the icon falls back to the default display, as this layout has no
    // style sheets that could set another.
    icon->ClearInlineStyle(UiProperty::Display);
    EXPECT_TRUE(icon->IsDisplayed());
}

TEST(UiElementTest, BringToFrontMovesLastAmongSiblings) {
    auto root = MakeTree();
    UiElement* panel = root->Q("Panel");
    panel->BringToFront();
    // Stops the test here if a child was lost, because back() and front() need a list that is not
    // empty.
    ASSERT_EQ(root->Children().size(), 3u);
    EXPECT_EQ(root->Children().back().get(), panel);
    EXPECT_EQ(root->Children().front()->Name(), "Button");
    EXPECT_EQ(root->Q("Button")->Type(), UiElementType::Label) << "tree order decides Q as well";
}

TEST(UiElementTest, RemoveChildHandsOwnershipBack) {
    auto root = MakeTree();
    UiElement* footer = root->Q("Footer");
    // The returned pointer keeps the footer alive, so the raw pointer can still be compared and
    // the element passed to RemoveChild again below.
    std::unique_ptr<UiElement> taken = root->RemoveChild(*footer);
    ASSERT_EQ(taken.get(), footer);
    EXPECT_EQ(taken->Parent(), nullptr);
    EXPECT_EQ(root->Q("Footer"), nullptr);
    EXPECT_EQ(root->RemoveChild(*taken), nullptr) << "not a child any more";
}

// A callback is identified by its key, an owner address plus a number. Registering a key that is
// taken returns false and adds nothing, while the same owner with another number counts as a
// separate callback.
TEST(UiElementTest, SameCallbackKeyRegisteredTwiceRunsOnceAndUnregisters) {
    UiElement button("Play", UiElementType::Button);
    int first = 0;
    int second = 0;
    int owner = 0; // any object's address serves as the owner
    EXPECT_TRUE(button.RegisterClickCallback({&owner, 0}, [&] { ++first; }));
    EXPECT_FALSE(button.RegisterClickCallback({&owner, 0}, [&] { ++first; }));
    EXPECT_TRUE(button.RegisterClickCallback({&owner, 1}, [&] { ++second; }));
    button.Click();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    EXPECT_TRUE(button.UnregisterClickCallback({&owner, 0}));
    EXPECT_FALSE(button.UnregisterClickCallback({&owner, 0}));
    button.Click();
    // Still 1 after the second click, because its key was unregistered; the callback under number
    // 1 stays and reaches 2.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(UiElementTest, CallbackMayUnregisterItselfDuringTheClick) {
    UiElement e("E");
    int runs = 0;
    int owner = 0;
    e.RegisterClickCallback({&owner, 0}, [&] {
        ++runs;
        // Removes the entry that is running at this moment, so Click() has to cope with its
        // callbacks changing under it. The second Click() then finds nothing to run, and runs
        // stays at 1.
        e.UnregisterClickCallback({&owner, 0});
    });
    e.Click();
    e.Click();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(e.HasClickCallbacks());
}

} // namespace
} // namespace reelbay
