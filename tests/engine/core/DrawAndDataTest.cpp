/*
 * Checks two halves of the engine through small scenes. Sprites on scene objects become quads in a
 * DrawList, where sorting layers, transforms, visibility and the camera's draw offset decide the
 * outcome. Data assets and callback lists follow: lookup by name and type, and listeners that come
 * and go while a list is being invoked. The last test ties them to engine lifetime, because a
 * component may still read an asset in its destructor.
 */
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"

#include <gtest/gtest.h>

using namespace reelbay;

TEST(DrawList, SortsByLayerThenOrderThenDepth) {
    Engine engine;
    engine.SetSortingLayers({"Background", "Default", "Foreground"});
    auto add = [&](const char* name, const char* layer, int order, float z) {
        auto& o = engine.CreateObject(name);
        o.SetPosition({0, 0, z});
        auto& s = o.AddComponent<SpriteRenderer>();
        // The image carries the object's name, so the quads can be told apart in the finished
        // list.
        s.image = name;
        s.SetSortingLayer(layer);
        s.SetSortingOrder(order);
        return &s;
    };
    add("front", "Foreground", 0, 0);
    add("near", "Default", 1, -1);
    add("far", "Default", 1, 3);
    add("sky", "Background", 5, 0);
    add("low", "Default", 0, 0);
    // As part of Default, order 9 would put this one after near. The expected list has it right
    // behind sky, as if it shared the first layer.
    add("unknown", "NoSuchLayer", 9, 0);
    auto* hidden = add("hidden", "Default", 0, 0);
    hidden->SetEnabled(false);
    DrawList list;
    engine.BuildDrawList(list);
    std::vector<std::string> names;
    for (const auto& q : list.quads)
        names.emplace_back(q.image);
    // Far comes before near because, at equal layer and order, the larger z (3 against -1) is
    // drawn first. The disabled sprite yields no quad.
    EXPECT_EQ(names, (std::vector<std::string>{"sky", "unknown", "low", "far", "near", "front"}));
}

TEST(DrawList, SpriteBoundsMirroringAndVisibility) {
    Engine engine;
    auto& o = engine.CreateObject("o");
    auto& s = o.AddComponent<SpriteRenderer>();
    s.size = {2, 1};
    s.pivot = {0, 0.5f};
    o.SetPosition({1, 1, 0});
    // A pivot of 0 in x puts the left edge at the object, so x runs from 1 to 1 + 2 = 3. A pivot
    // of 0.5 in y centres the height of 1, so the bottom is 1 - 0.5 = 0.5.
    Bounds2 b = s.WorldBounds();
    EXPECT_FLOAT_EQ(b.min.x, 1);
    EXPECT_FLOAT_EQ(b.max.x, 3);
    EXPECT_FLOAT_EQ(b.min.y, 0.5f);
    // Half a turn about y mirrors the sprite around its pivot, so it now reaches left from 1 to 1
    // - 2 = -1, with min still below max.
    o.SetEulerAngles({0, 180, 0});
    b = s.WorldBounds();
    EXPECT_FLOAT_EQ(b.min.x, -1);
    EXPECT_FLOAT_EQ(b.max.x, 1);
    EXPECT_TRUE(s.IsVisible());
    o.SetPosition({40, 0, 0});
    EXPECT_FALSE(s.IsVisible());
}

TEST(DrawList, CameraDrawOffsetMovesTheQuadsButNotTheConversions) {
    Engine engine;
    auto& o = engine.CreateObject("o");
    o.SetPosition({1, 2, 0});
    o.AddComponent<SpriteRenderer>();
    engine.GetCamera().SetDrawOffset({0.25f, -0.5f});
    DrawList list;
    engine.BuildDrawList(list);
    ASSERT_EQ(list.quads.size(), 1u);
    // The offset is added to the object's position: 1 + 0.25 and 2 - 0.5.
    EXPECT_FLOAT_EQ(list.quads[0].transform.tx, 1.25f);
    EXPECT_FLOAT_EQ(list.quads[0].transform.ty, 1.5f);
    // Taps land where they always did.
    const Vec3 centre = engine.GetCamera().ScreenToWorld({360, 640, 0});
    EXPECT_FLOAT_EQ(centre.x, 0.0f);
    EXPECT_FLOAT_EQ(centre.y, 0.0f);
}

TEST(DataAndCallbacks, AssetsAreFoundByNameAndType) {
    struct Coins : DataAsset {
        int amount = 0;
    };
    struct Other : DataAsset {};
    DataAssetRegistry registry;
    auto& coins = registry.Create<Coins>("PlayerCoins");
    coins.amount = 5;
    registry.Create<Other>("Other");
    EXPECT_EQ(registry.Find<Coins>("PlayerCoins"), &coins);
    // A matching name is not enough: the asset must also have the requested type.
    EXPECT_EQ(registry.Find<Coins>("Other"), nullptr);
    EXPECT_EQ(registry.Find<Other>("PlayerCoins"), nullptr);
}

TEST(DataAndCallbacks, CallbacksRunInOrderWithFixedOrPassedArguments) {
    std::vector<std::string> seen;
    CallbackList<int> list;
    list.Add([&](int v) { seen.push_back("passed " + std::to_string(v)); });
    list.AddWithArgument([&](bool on) { seen.push_back(on ? "fixed on" : "fixed off"); }, true);
    // This adds to the list while the list is being walked. A callback added that way first runs
    // in the next Invoke, so the second round shows one "late" although another has just been
    // added.
    list.Add([&](int) { list.Add([&](int) { seen.push_back("late"); }); });
    list.Invoke(7);
    EXPECT_EQ(seen, (std::vector<std::string>{"passed 7", "fixed on"}));
    seen.clear();
    list.Invoke(8);
    EXPECT_EQ(seen, (std::vector<std::string>{"passed 8", "fixed on", "late"}));
}

TEST(DataAndCallbacks, AConnectionRemovesItsCallbackEvenInTheMiddleOfAnInvoke) {
    std::vector<std::string> seen;
    CallbackList<> list;
    // Declared ahead of the callbacks because the first one captures it by reference, before it is
    // assigned.
    CallbackConnection second;
    list.Add([&] {
        seen.push_back("first");
        second.Disconnect(); // the listener behind the second callback is going away
    });
    second = list.Add([&] { seen.push_back("second"); });
    CallbackConnection third = list.Add([&] { seen.push_back("third"); });
    EXPECT_TRUE(second.Connected());
    list.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third"}));
    EXPECT_FALSE(second.Connected());
    EXPECT_EQ(list.Count(), 2u);

    third.Disconnect();
    third.Disconnect(); // twice is harmless
    seen.clear();
    list.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    EXPECT_EQ(list.Count(), 1u);
}

TEST(DataAndCallbacks, AScopedConnectionLeavesWithItsOwnerAndOutlivesItsListSafely) {
    int calls = 0;
    CallbackList<int> list;
    {
        ScopedConnection listening = list.Add([&](int) { ++calls; });
        // Moving hands over the duty to disconnect, so the emptied source must not remove the
        // callback when it is destroyed.
        ScopedConnection moved = std::move(listening);
        list.Invoke(1);
        EXPECT_TRUE(moved.Connected());
        EXPECT_FALSE(listening.Connected());
    }
    list.Invoke(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(list.Empty());

    auto shortLived = std::make_unique<CallbackList<int>>();
    ScopedConnection outlives = shortLived->Add([&](int) { ++calls; });
    // The list goes first here, so the connection has to notice that rather than reach into freed
    // memory.
    shortLived.reset();
    EXPECT_FALSE(outlives.Connected()); // and its destructor does nothing
}

TEST(DataAndCallbacks, AnEngineRemovesItsObjectsBeforeItsAssets) {
    struct Tuning : DataAsset {
        int speed = 0;
    };
    struct Reader : Component {
        const Tuning* tuning = nullptr;
        int* lastSeen = nullptr;
        ~Reader() override { *lastSeen = tuning->speed; } // AddressSanitizer: never a freed asset
    };
    // Lives outside the engine's block because the Reader destructor writes to it during engine
    // teardown.
    int lastSeen = 0;
    {
        Engine engine;
        auto& tuning = engine.Assets().Create<Tuning>("Tuning");
        tuning.speed = 7;
        auto& reader = engine.CreateObject("Reader").AddComponent<Reader>();
        reader.tuning = &tuning;
        reader.lastSeen = &lastSeen;
        engine.Step();
    }
    EXPECT_EQ(lastSeen, 7);
}
