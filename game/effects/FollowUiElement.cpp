/*
 * Finds a named UI element once, then places the object at the world point under that element's
 * centre in each update while it is displayed.
 */
#include "game/effects/FollowUiElement.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDocument.h"

namespace reelbay {

const UiElement* FollowUiElement::Find() {
    if (element)
        return element;
    // The first match wins and is cached; until one is found, every update searches again.
    for (const auto& object : GetEngine().Objects())
        if (auto* document = object->GetComponent<UiDocument>())
            if ((element = document->Layout().Q(elementName)))
                break;
    return element;
}

void FollowUiElement::Update() {
    const UiElement* target = Find();
    if (!target || !target->IsDisplayed())
        return;
    // Layout pixels (top-left origin, y down) over the camera's screen (bottom-left, y up).
    const UiLayout* layout = target->Layout();
    const Camera& camera = GetCamera();
    const Vec2 root = layout ? layout->RootSize() : Vec2{720, 1280};
    if (root.x <= 0.0f || root.y <= 0.0f)
        return;
    const Vec2 centre = target->Box().Center();
    const Vec2 screen = camera.ScreenSize();
    // Goes through fractions of the layout: on a 720 by 1280 root, a centre at (360, 320) becomes
    // half the screen's width and three quarters of its height.
    const Vec3 world =
        camera.ScreenToWorld({centre.x / root.x * screen.x, (1.0f - centre.y / root.y) * screen.y, 0});
    Object().SetPosition({world.x, world.y, Object().Position().z});
}

} // namespace reelbay
