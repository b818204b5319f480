#pragma once

#include "engine/math/Vec2.h"

#include <vector>

namespace reelbay {

class Engine;
class UiDocument;

// What the window's renderer and the browser's draw alike: the outlines of the interface's
// rounded boxes and the documents of the scene.

// A rounded rectangle's outline (x, y, w, h, corner radius), clockwise, `segments` per corner,
// turned by `degrees` about its centre.
std::vector<Vec2> RoundedRect(float x, float y, float w, float h, float radius, float degrees = 0.0f,
                              int segments = 6);

// Every UiDocument under the scene's objects, active or not, in creation order.
std::vector<UiDocument*> FindDocuments(const Engine& engine);

} // namespace reelbay
