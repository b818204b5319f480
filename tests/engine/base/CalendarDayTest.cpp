/*
 * Checks the turning of YYYY-MM-DD text into a count of days since 1970-01-01 and back, and that
 * malformed or impossible dates are refused.
 */
#include "engine/base/CalendarDay.h"

#include <gtest/gtest.h>

namespace reelbay {
namespace {

TEST(CalendarDay, ParsesRealDatesOnlyAndWritesThemBack) {
    struct Case {
        const char* text;
        int32_t days;
    };
    // 2000-02-29 is 11016: 30 years of 365 days, 7 leap days before 2000, then 31 + 28 days.
    for (const Case c : {Case{"1970-01-01", 0}, Case{"2000-02-29", 11016}, Case{"2026-12-31", 20818},
                         Case{"2027-01-01", 20819}, Case{"9999-12-31", 2932896}}) {
        SCOPED_TRACE(c.text);
        const auto day = CalendarDay::Parse(c.text);
        ASSERT_TRUE(day);
        EXPECT_EQ(day->Days(), c.days);
        EXPECT_EQ(day->ToString(), c.text);
    }
    for (const char* bad :
         {"", "2026-1-01", "2026-13-01", "2026-02-29", "2100-02-29", "2026-04-31", "1969-12-31", "2026-00-10",
          "2026-01-00", "+026-01-01", "2026/01/01", "2026-01-01x", " 2026-01-1"})
        EXPECT_FALSE(CalendarDay::Parse(bad)) << bad;
}

} // namespace
} // namespace reelbay
