#pragma once

#include "engine/math/Vec2.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

struct MapDecoration {
    std::string name, skeleton, sound;
    float x = 0, y = 0, width = 1, height = 1;
};

struct MenuFishData {
    std::string image;
    float x = 0, y = 0, speed = 0.5f, width = 0.5f, height = 0.3f;
    bool facesLeft = false;
};

// data/levels/map.json: the map's size and scrolling values, one star position per level
// (local to the map's left edge, y from the middle of the screen), the tappable decorations
// and the fish that swim behind the menus. `maxLevelMap` must be the highest level of the
// level rules; the numbers other than mapWidth and the three lists may be left out.
struct MapData {
    int maxLevelMap = 0;
    float mapWidth = 0;
    float decelerationRate = 3.0f;
    float maxTimeDelayBeforeStartInertia = 0.1f;
    float moveThreshold = 0.05f;
    std::vector<Vec2> stars;
    std::vector<MapDecoration> decorations;
    std::vector<MenuFishData> menuFish;

    // On bad data returns false with one line in `error` naming the file, the field and the
    // value, and leaves the data as it was.
    bool LoadFromFile(const std::filesystem::path& file, int highestLevel, std::string& error);
    // `source` names the file in messages.
    bool LoadFromJson(std::string_view text, std::string_view source, int highestLevel, std::string& error);
};

} // namespace reelbay
