/*
 * Gives window tests a real engine, a small layout and windows whose behaviour is reduced to
 * recording. MakeWindow ties each window to a container in the shared layout, to one call stack
 * and to one journal. UserInterface then drives the stages: the before-delay ones note themselves,
 * and showing also pushes onto the stack, while the after-delay ones switch the container's
 * display. Tests advance time with StepSeconds and compare the journal or the stack.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiLayout.h"
#include "ui/framework/UserInterface.h"
#include "ui/framework/UserInterfacesCallStack.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace reelbay::testing {

// A window that only does its share of the stage contract and writes each stage into a
// journal shared by all windows of a test ("Menu:showBefore", ...).
class JournalWindow : public UserInterface {
public:
    UserInterfacesCallStack* stack = nullptr;
    // May stay null, in which case Note writes nothing.
    std::vector<std::string>* journal = nullptr;
    UiElement* elementsParent = nullptr;

protected:
    void OnSetVisualElements(UiElement* parent) override {
        elementsParent = parent;
        Note("elements");
    }
    void OnShowBeforeDelay(UserInterface* userInterface) override {
        Note("showBefore");
        stack->PushUserInterface(userInterface);
    }
    void OnShowAfterDelay(UserInterface*) override {
        Note("showAfter");
        SetDisplayStyleFlex();
    }
    // Neither hide stage takes the window off the stack, so a test that expects it gone must see
    // something else remove it.
    void OnHideBeforeDelay(UserInterface*) override { Note("hideBefore"); }
    void OnHideAfterDelay(UserInterface*) override {
        Note("hideAfter");
        SetDisplayStyleNone();
    }

private:
    void Note(const char* stage) {
        if (journal)
            journal->push_back(Object().Name() + ":" + stage);
    }
};

// One layout with a root element per window, and the shared stack.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        auto root = std::make_unique<UiElement>("Root");
        // The containerName given to MakeWindow should be one of these six.
        for (const char* name : {"MenuRoot", "GameRoot", "ShopRoot", "CoinRoot", "LeaveRoot", "SettingsRoot"})
            root->Add<UiElement>(name);
        document = &engine.CreateObject("UIDocument")
                        .AddComponent<UiDocument>(std::make_unique<UiLayout>(std::move(root)));
        layout = &document->Layout();
        stack = &engine.Assets().Create<UserInterfacesCallStack>("UserInterfacesCallStack");
    }

    // Keeps the object inactive until the fields are set, so the window does not wake with a null
    // document or stack. The engine owns the window; the reference is only borrowed.
    JournalWindow& MakeWindow(const std::string& name, const std::string& containerName,
                              float showDelay = 0.2f, float hideDelay = 0.2f) {
        auto& object = engine.CreateObject(name);
        object.SetActive(false);
        auto& window = object.AddComponent<JournalWindow>();
        window.uiDocument = document;
        window.containerName = containerName;
        window.showDelay = showDelay;
        window.hideDelay = hideDelay;
        window.stack = stack;
        window.journal = &journal;
        object.SetActive(true);
        return window;
    }
    void StepSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame at 60 a second: 0.5 s gives 30.5, cut to 30.
        // Without it, a product just under a whole number would lose a frame.
        int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i)
            engine.Step();
    }
    std::vector<UserInterface*> Stack() const { return stack->Entries(); }

    Engine engine;
    UiDocument* document = nullptr;
    UiLayout* layout = nullptr;
    UserInterfacesCallStack* stack = nullptr;
    std::vector<std::string> journal;
};

} // namespace reelbay::testing
