#pragma once

#include "app/AutoplayBot.h"
#include "app/BalanceReport.h"

#include <filesystem>
#include <string>
#include <vector>

namespace reelbay {

// The balance report of one bot skill, level by level.
struct SkillBalance {
    BotSkill skill = BotSkill::Expert;
    std::vector<LevelBalance> levels;
};

// The balance report as a chart: win rate by level above, median time to win by level (with
// each level's time limit) below, one line per skill.
std::string BalanceChartSvg(const std::vector<SkillBalance>& skills);

// Writes the chart as SVG, or rasterised to PNG when `path` ends in .png. Returns false with
// one line naming the file in `error` when it cannot be written.
bool WriteBalanceChart(const std::filesystem::path& path, const std::vector<SkillBalance>& skills,
                       std::string& error);

} // namespace reelbay
