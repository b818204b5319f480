/*
 * Supplies box outlines as point lists, and gathers the scene's documents by a depth-first walk
 * that takes an object's own documents before its children's.
 */
#include "platform/common/FrameShapes.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiDocument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace reelbay {

namespace {

void CollectDocuments(SceneObject& object, std::vector<UiDocument*>& out) {
    for (const auto& component : object.Components())
        if (auto* doc = dynamic_cast<UiDocument*>(component.get()))
            out.push_back(doc);
    for (SceneObject* child : object.Children())
        CollectDocuments(*child, out);
}

} // namespace

std::vector<Vec2> RoundedRect(float x, float y, float w, float h, float radius, float degrees, int segments) {
    // A radius beyond half the shorter side would make the arcs overlap; a 100 x 40 box caps it at
    // 20.
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    std::vector<Vec2> points;
    const float pi = std::numbers::pi_v<float>;
    struct Corner {
        float cx, cy, start;
    } corners[] = {{x + w - radius, y + radius, -pi / 2},
                   {x + w - radius, y + h - radius, 0},
                   {x + radius, y + h - radius, pi / 2},
                   {x + radius, y + radius, pi}};
    // With no steps a corner gives one point, at its start angle; for radius 0 that is the corner
    // itself. Six segments give seven points a corner, 28 in all.
    int steps = radius > 0.5f ? segments : 0;
    for (const Corner& c : corners)
        for (int i = 0; i <= steps; ++i) {
            // With y down, a growing angle runs clockwise on screen, starting from -pi/2, which
            // points up.
            float a = c.start + (pi / 2) * (steps ? static_cast<float>(i) / static_cast<float>(steps) : 0.0f);
            points.push_back({c.cx + radius * std::cos(a), c.cy + radius * std::sin(a)});
        }
    if (degrees != 0.0f) {
        float r = degrees * pi / 180.0f, cs = std::cos(r), sn = std::sin(r);
        Vec2 centre{x + w * 0.5f, y + h * 0.5f};
        for (Vec2& p : points) {
            Vec2 d = p - centre;
            p = {centre.x + d.x * cs - d.y * sn, centre.y + d.x * sn + d.y * cs};
        }
    }
    return points;
}

std::vector<UiDocument*> FindDocuments(const Engine& engine) {
    std::vector<UiDocument*> out;
    // Without an object named "Scene" the list stays empty.
    if (SceneObject* scene = engine.Find("Scene"))
        CollectDocuments(*scene, out);
    return out;
}

} // namespace reelbay
