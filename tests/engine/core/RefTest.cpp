/*
 * Checks that ObjectRef and ComponentRef give their target while it exists and read as gone once
 * it has been removed. Each case makes a fresh engine, takes both handles, changes the object's
 * life and then asks the handles again. A handle has three states, namely not set, live and gone,
 * and the death tests show that using one in the first or last state stops with its own message.
 */
#include "engine/core/ComponentRef.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <gtest/gtest.h>

namespace reelbay {
namespace {

class Marker : public Component {
public:
    int value = 0;
};

// What a handle made for "A" reads after each life of "A": the object and its component.
TEST(RefTest, HandlesReadAsGoneOnceTheirTargetIsRemovedAndNeverRevive) {
    struct Case {
        const char* what;
        std::function<void(Engine&, SceneObject&)> act;
        bool live;
    };
    const Case cases[] = {
        {"untouched", [](Engine&, SceneObject&) {}, true},
        {"deactivated", [](Engine&, SceneObject& a) { a.SetActive(false); }, true},
        // Destruction is deferred to the end of the frame; the object is there till then.
        {"destroyed, same frame", [](Engine&, SceneObject& a) { a.Destroy(); }, true},
        {"destroyed, next frame",
         [](Engine& e, SceneObject& a) {
             a.Destroy();
             // Destroy alone leaves the handle live; it is the end of this step that removes the
             // object.
             e.Step();
         },
         false},
        {"destroyed with its parent",
         [](Engine& e, SceneObject& a) {
             SceneObject& parent = e.CreateObject("Parent");
             // Here the object itself is not destroyed, so its handles must notice that it went
             // with its parent.
             a.SetParent(&parent);
             parent.Destroy();
             e.Step();
         },
         false},
        {"destroyed, slot reused",
         [](Engine& e, SceneObject& a) {
             // With both slots free, B and its Marker can take their place. A handle that knew
             // only the slot would now read B and the value 2.
             a.Destroy();
             e.Step();
             // The freed slots go to the next object and component made.
             e.CreateObject("B").AddComponent<Marker>().value = 2;
         },
         false},
    };
    for (const Case& c : cases) {
        Engine engine;
        SceneObject& a = engine.CreateObject("A");
        Marker& marker = a.AddComponent<Marker>();
        marker.value = 1;
        // Both handles are taken before the action, so they have to find out about the change by
        // themselves.
        const ObjectRef object = a;
        const ComponentRef<Marker> component = marker;
        c.act(engine, a);
        EXPECT_EQ(object.Get() != nullptr, c.live) << c.what;
        EXPECT_EQ(static_cast<bool>(component), c.live) << c.what;
        // IsSet tells whether a target was ever given, so it stays true after the target is gone;
        // Get and the bool test tell whether it still exists.
        EXPECT_TRUE(object.IsSet() && component.IsSet()) << c.what;
        if (c.live) {
            EXPECT_EQ(object->Name(), "A") << c.what;
            EXPECT_EQ(component->value, 1) << c.what;
        } else {
            EXPECT_EQ(object.Get(), nullptr) << c.what;
            EXPECT_EQ(component.Get(), nullptr) << c.what;
        }
    }
}

TEST(RefTest, EmptyHandlesAndEquality) {
    Engine engine;
    SceneObject& a = engine.CreateObject("A");
    SceneObject& b = engine.CreateObject("B");
    const ObjectRef empty;
    EXPECT_FALSE(empty.IsSet());
    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_FALSE(empty);
    // A handle made from a null pointer equals a default one, and below, one made from a reference
    // equals one made from a pointer to the same object.
    EXPECT_EQ(ObjectRef(nullptr), empty);
    EXPECT_EQ(ObjectRef(a), ObjectRef(&a));
    EXPECT_FALSE(ObjectRef(a) == ObjectRef(b));
    EXPECT_FALSE(ComponentRef<Marker>(nullptr).IsSet());
}

TEST(RefDeathTest, UsingAnEmptyOrGoneHandleStopsATestBuild) {
    Engine engine;
    SceneObject& a = engine.CreateObject("A");
    const ComponentRef<Marker> marker = a.AddComponent<Marker>();
    const ObjectRef object = a;
    a.Destroy();
    engine.Step();
    // EXPECT_DEATH runs the statement in a child process, so the checks after it still run here.
    EXPECT_DEATH(static_cast<void>(object->Name()), "ObjectRef: the object is gone");
    EXPECT_DEATH(static_cast<void>(marker->value), "ComponentRef: the component is gone");
    // A handle that was not given a target stops with a different message from one whose target
    // has gone.
    EXPECT_DEATH(static_cast<void>(*ObjectRef()), "ObjectRef: the link is not set");
}

} // namespace
} // namespace reelbay
