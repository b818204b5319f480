#pragma once

#include "engine/animation/SkeletonData.h"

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
    EXPECT_TRUE(data->LoadFromFile(FixturePath("bear.json"), &error)) << error;
    return data;
}

} // namespace reelbay::test
