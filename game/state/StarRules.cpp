#include "game/state/StarRules.h"

#include "engine/base/JsonField.h"

#include <optional>

namespace reelbay {

bool StarRules::LoadFromFile(const std::filesystem::path& path, int highestLevel, std::string* error) {
    try {
        return LoadFromJson(JsonField::ReadFile(path), path.filename().string(), highestLevel, error);
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

bool StarRules::LoadFromJson(std::string_view text, std::string_view source, int highestLevel,
                             std::string* error) {
    try {
        const nlohmann::json document = JsonField::Parse(text, source);
        const std::optional<JsonField> levels = JsonField(document, std::string(source)).Optional("levels");
        std::vector<std::optional<Thresholds>> readOwn(static_cast<size_t>(highestLevel) + 1);
        for (const JsonField& item : levels ? levels->Elements() : std::vector<JsonField>{}) {
            const std::optional<JsonField> stars = item.Optional("stars");
            if (!stars)
                continue;
            const int level = item.Member("level").Whole(1, highestLevel,
                                                         "a level from 1 to " + std::to_string(highestLevel));
            const auto [two, three] = stars->Pair("a list of two shares, [two stars, three stars]");
            const Thresholds t{two.Between(0.0f, 1.0f), three.Between(0.0f, 1.0f)};
            if (t.twoStars <= 0.0f || t.threeStars >= 1.0f || t.twoStars > t.threeStars)
                stars->Expected("two shares with 0 < two stars <= three stars < 1");
            readOwn[static_cast<size_t>(level)] = t;
        }
        own = std::move(readOwn);
        return true;
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

StarRules::Thresholds StarRules::For(int level) const {
    if (level >= 0 && static_cast<size_t>(level) < own.size() && own[static_cast<size_t>(level)])
        return *own[static_cast<size_t>(level)];
    if (level > 0 && level % kBossEvery == 0)
        return {0.2f, 0.35f};
    return {};
}

int StarRules::StarsFor(int level, float timeLeftShare) const {
    const Thresholds t = For(level);
    return timeLeftShare >= t.threeStars ? 3 : timeLeftShare >= t.twoStars ? 2 : 1;
}

} // namespace reelbay
