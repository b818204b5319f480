#pragma once

#include <functional>
#include <string>
#include <utility>

namespace reelbay {

class SceneObject;

// A named recipe for an object tree. Engine::Instantiate creates the root at a position and
// rotation (optionally under a parent), then calls `build` on it to add components and
// children. Awake and OnEnable of the whole tree run after `build` returns, so the recipe can
// configure fields first; a recipe that leaves its root inactive creates it inactive.
class Template {
public:
    Template() = default;
    Template(std::string templateName, std::function<void(SceneObject&)> recipe)
        : name(std::move(templateName)), build(std::move(recipe)) {}

    const std::string& Name() const { return name; }
    void Build(SceneObject& root) const {
        if (build)
            build(root);
    }
    explicit operator bool() const { return static_cast<bool>(build); }

private:
    std::string name;
    std::function<void(SceneObject&)> build;
};

} // namespace reelbay
