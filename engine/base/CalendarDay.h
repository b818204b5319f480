#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reelbay {

// A date of the calendar as a count of days since 1970-01-01, so that "the next day" and
// "a day missed" are plain arithmetic.
class CalendarDay {
public:
    explicit constexpr CalendarDay(int32_t daysSinceEpoch) : days(daysSinceEpoch) {}

    // The date "YYYY-MM-DD" (a real date of the years 1970 to 9999); nothing for anything else.
    static std::optional<CalendarDay> Parse(std::string_view text);
    // Today in the player's own time zone.
    static CalendarDay Today();

    int32_t Days() const { return days; }
    std::string ToString() const;

    friend bool operator==(CalendarDay a, CalendarDay b) = default;

private:
    int32_t days;
};

} // namespace reelbay
