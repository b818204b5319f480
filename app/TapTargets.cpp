/*
 * Walks the engine's objects and collects the points where a tap would land, from two sources:
 * buttons in window layouts and colliders in the world. Both are converted to design pixels and
 * pass through one helper that drops points off screen.
 */
#include "app/TapTargets.h"

#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLayout.h"
#include "ui/framework/Fader.h"
#include "ui/levelmap/SelectLevelBear.h"
#include "ui/levelmap/SelectStar.h"

#include <cmath>
#include <string>

namespace reelbay {

namespace {

// Every point is scaled to this size, whatever the real size of the window.
constexpr float kDesignWidth = 720.0f;
constexpr float kDesignHeight = 1280.0f;

// Adds the design pixel (x, y) under `name` when it is on screen.
void Add(nlohmann::ordered_json& out, const std::string& name, float x, float y) {
    // The edges count as on screen. A name that is already present is overwritten, so the last one
    // found wins.
    if (x >= 0.0f && x <= kDesignWidth && y >= 0.0f && y <= kDesignHeight)
        out[name] = {std::lround(x), std::lround(y)};
}

// A hidden element hides its whole subtree, but one that is merely not clickable, unnamed or
// transparent still has its children searched.
void AddButtons(const UiElement& element, const UiLayout& layout, nlohmann::ordered_json& out) {
    if (!element.IsDisplayed())
        return;
    if (element.IsClickable() && !element.Name().empty() && element.VisualOpacity() > 0.0f) {
        const UiRect r = element.VisualRect();
        const Vec2 root = layout.RootSize();
        // The centre is scaled from layout units: at 360 in a root 1440 wide it becomes 180.
        Add(out, element.Name(), (r.x + r.width / 2) * kDesignWidth / root.x,
            (r.y + r.height / 2) * kDesignHeight / root.y);
    }
    for (const auto& child : element.Children())
        AddButtons(*child, layout, out);
}

void AddCollider(const Engine& engine, const Collider& collider, nlohmann::ordered_json& out,
                 const std::string& name) {
    const Collider::WorldShape shape = collider.ComputeWorldShape();
    const Vec2 world = (shape.min + shape.max) * 0.5f;
    const Camera& camera = engine.GetCamera();
    const Vec3 screen = camera.WorldToScreen({world.x, world.y, 0.0f});
    // Screen y is flipped to count from the top: 480 of 1920 pixels becomes 1280 - 320 = 960.
    Add(out, name, screen.x * kDesignWidth / static_cast<float>(camera.PixelWidth()),
        kDesignHeight - screen.y * kDesignHeight / static_cast<float>(camera.PixelHeight()));
}

} // namespace

nlohmann::ordered_json TapTargets(const Engine& engine) {
    // Made an object explicitly so that an empty result is {} and not null.
    nlohmann::ordered_json taps = nlohmann::ordered_json::object();
    for (const auto& object : engine.Objects()) {
        if (!object->ActiveInHierarchy())
            continue;
        // Returns a new empty object, discarding targets already collected.
        if (object->GetComponent<Fader>())
            return nlohmann::ordered_json::object();
        if (const auto* document = object->GetComponent<UiDocument>()) {
            AddButtons(document->Layout().Root(), document->Layout(), taps);
        } else if (const auto* bear = object->GetComponent<SelectLevelBear>()) {
            if (bear->collider)
                AddCollider(engine, *bear->collider, taps, "mapBear");
        } else if (object->GetComponent<SelectStar>()) {
            const auto* collider = object->GetComponent<Collider>();
            const int level = SelectStar::LevelFromObjectName(object->Name());
            if (collider && level > 0)
                AddCollider(engine, *collider, taps, "star" + std::to_string(level));
        }
    }
    return taps;
}

} // namespace reelbay
