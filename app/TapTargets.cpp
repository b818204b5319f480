/*
 * Works out where a tap would reach something, by asking the live scene instead of keeping a list.
 * A first pass over the objects collects the open documents and the containers that ignore taps;
 * the buttons are then gathered by walking each document's element tree, and the map's objects by
 * projecting their colliders to the screen. Points are compared in design pixels but picked in
 * layout pixels, so each query converts between the two.
 */
#include "app/TapTargets.h"

#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLayout.h"
#include "ui/framework/Fader.h"
#include "ui/framework/UserInterface.h"
#include "ui/levelmap/SelectLevelBear.h"
#include "ui/levelmap/SelectStar.h"
#include "ui/levelmap/StarChest.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace reelbay {

namespace {

// All four edges count as on screen, so x = 720 is still accepted on a screen 720 wide.
bool OnScreen(const Engine& engine, Vec2 design) {
    const Vec2 screen = engine.GetCamera().ScreenSize();
    return design.x >= 0.0f && design.x <= screen.x && design.y >= 0.0f && design.y <= screen.y;
}

void Add(nlohmann::ordered_json& out, const std::string& name, Vec2 design) {
    // Writes a two-number array with each half rounded away from zero, so 359.5 becomes 360. A
    // name used twice keeps only the last point.
    out[name] = {std::lround(design.x), std::lround(design.y)};
}

// Layout pixels to design pixels and back (the layouts' root may be any size).
Vec2 LayoutToDesign(const Engine& engine, const UiLayout& layout, Vec2 p) {
    // Each axis is scaled on its own. With a 360 x 640 root on a 720 x 1280 screen, (100, 200)
    // becomes (200, 400). The root's size must not be zero.
    const Vec2 root = layout.RootSize(), screen = engine.GetCamera().ScreenSize();
    return {p.x * screen.x / root.x, p.y * screen.y / root.y};
}
Vec2 DesignToLayout(const Engine& engine, const UiLayout& layout, Vec2 p) {
    const Vec2 root = layout.RootSize(), screen = engine.GetCamera().ScreenSize();
    return {p.x * root.x / screen.x, p.y * root.y / screen.y};
}

// The displayed buttons that a tap at their middle would press: nothing covers them, and
// their window is not ignoring them.
void AddButtons(const Engine& engine, UiElement& element, UiLayout& layout,
                const std::vector<const UiElement*>& ignoring, nlohmann::ordered_json& out) {
    // Returning here drops the whole subtree, which is how one ignored container silences every
    // button inside it.
    if (!element.IsDisplayed() || std::find(ignoring.begin(), ignoring.end(), &element) != ignoring.end())
        return;
    if (element.IsClickable() && !element.Name().empty() && element.VisualOpacity() > 0.0f) {
        const UiRect r = element.VisualRect();
        const Vec2 middle{r.x + r.width / 2, r.y + r.height / 2};
        const Vec2 design = LayoutToDesign(engine, layout, middle);
        // Picking works in layout pixels, so it gets `middle` and not `design`. Comparing with
        // this very element rejects a button whose middle is covered by another clickable one.
        if (OnScreen(engine, design) && layout.PickClickable(middle) == &element)
            Add(out, element.Name(), design);
    }
    for (const auto& child : element.Children())
        AddButtons(engine, *child, layout, ignoring, out);
}

// The middle of a collider in design pixels.
Vec2 ColliderMiddle(const Engine& engine, const Collider& collider) {
    const Collider::WorldShape shape = collider.ComputeWorldShape();
    const Vec2 world = (shape.min + shape.max) * 0.5f;
    const Camera& camera = engine.GetCamera();
    const Vec3 screen = camera.WorldToScreen({world.x, world.y, 0.0f});
    // The camera's screen y grows upwards while design y grows downwards: on a screen 1280 high,
    // 1000 turns into 280.
    return {screen.x, camera.ScreenSize().y - screen.y};
}

// A scene object's tap target, when it is on screen and no window lies over it.
void AddCollider(const Engine& engine, const std::vector<UiLayout*>& layouts, const Collider& collider,
                 nlohmann::ordered_json& out, const std::string& name) {
    const Vec2 design = ColliderMiddle(engine, collider);
    if (!OnScreen(engine, design))
        return;
    // One document that blocks the point is enough to drop the target, so every active document
    // has to be in `layouts` already.
    for (UiLayout* layout : layouts)
        if (layout->PickBlocking(DesignToLayout(engine, *layout, design)))
            return;
    Add(out, name, design);
}

} // namespace

nlohmann::ordered_json TapTargets(Engine& engine) {
    nlohmann::ordered_json taps = nlohmann::ordered_json::object();
    std::vector<UiLayout*> layouts;
    std::vector<const UiElement*> ignoring; // the containers of windows that ignore taps now
    for (const auto& object : engine.Objects()) {
        if (!object->ActiveInHierarchy())
            continue;
        // `taps` is filled only after this loop, so an active fader gives an empty object wherever
        // it stands in the object order.
        if (object->GetComponent<Fader>())
            return taps;
        if (auto* document = object->GetComponent<UiDocument>())
            layouts.push_back(&document->Layout());
        if (const auto* window = object->GetComponent<UserInterface>(); window && !window->TakesTaps())
            ignoring.push_back(window->Container());
    }
    // Starts only when the first pass is complete, because a container to be ignored may belong to
    // an object that comes later than its document.
    for (UiLayout* layout : layouts)
        AddButtons(engine, layout->Root(), *layout, ignoring, taps);
    for (const auto& object : engine.Objects()) {
        if (!object->ActiveInHierarchy())
            continue;
        if (const auto* bear = object->GetComponent<SelectLevelBear>()) {
            if (bear->TakesTaps())
                AddCollider(engine, layouts, *bear->collider, taps, "mapBear");
        } else if (const auto* star = object->GetComponent<SelectStar>()) {
            const auto* collider = object->GetComponent<Collider>();
            const int level = SelectStar::LevelFromObjectName(object->Name());
            // An object whose name gives no positive level, or that has no collider, is passed
            // over quietly.
            if (collider && level > 0 && star->TakesTaps())
                AddCollider(engine, layouts, *collider, taps, "star" + std::to_string(level));
        } else if (const auto* chest = object->GetComponent<StarChest>()) {
            if (chest->TakesTaps())
                AddCollider(engine, layouts, *chest->collider, taps, "chest" + std::to_string(chest->chest));
        }
    }
    return taps;
}

} // namespace reelbay
