/*
 * Helpers for the animation tests: they find files in the fixtures folder beside this header, load
 * the bear skeleton from there and compare points within a tolerance.
 */
#pragma once

#include "engine/animation/SkeletonData.h"
#include "engine/math/Vec2.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace reelbay::test {

inline std::filesystem::path FixturePath(const std::string& name) {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
}

// A file that cannot be opened gives an empty string and no failure here.
inline std::string FixtureText(const std::string& name) {
    std::ifstream file(FixturePath(name));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The bear fixture, loaded; fails the test if it does not load.
inline std::unique_ptr<SkeletonData> LoadBear() {
    auto data = std::make_unique<SkeletonData>();
    data->SetAssetName("bear");
    std::string error;
    // A failed load is recorded but does not stop the test, and the pointer returned is still not
    // null.
    EXPECT_TRUE(data->LoadFromFile(FixturePath("bear.json"), &error)) << error;
    return data;
}

inline void ExpectNear(Vec2 actual, Vec2 expected, const char* what = "", float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

} // namespace reelbay::test
