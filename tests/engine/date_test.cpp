// The calendar day the daily heart grant compares.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/date.h"
#include "store_fixture.h"

namespace {

using namespace store_testing;
using engine::Date;
using nlohmann::json;

TEST(DateTest, SameDayEqualDifferentDaysUnequal) {
    EXPECT_EQ((Date{2027, 1, 1}), (Date{2027, 1, 1}));
    EXPECT_EQ(Date::parse("2027-01-01"), (Date{2027, 1, 1}));
    // Each of these pairs differs in one field, so an equality that skipped the day, year or month
    // would fail. In the ordering check the earlier date has the larger month and day, which makes
    // the year count first.
    EXPECT_NE((Date{2027, 1, 1}), (Date{2027, 1, 2}));
    EXPECT_NE((Date{2027, 1, 1}), (Date{2028, 1, 1}));
    EXPECT_NE((Date{2027, 1, 1}), (Date{2027, 2, 1}));
    EXPECT_LT((Date{2026, 12, 31}), (Date{2027, 1, 1}));
    EXPECT_EQ(Date::today(), Date::today());
}

// 2027 has no 29 February and 2028 does. 2027-1-1 is refused because months and days need two
// digits, the form to_string writes.
TEST(DateTest, ParseRejectsImpossibleDaysAndAcceptsLeapDay) {
    EXPECT_FALSE(Date::parse("2027-13-40"));
    EXPECT_FALSE(Date::parse("2027-02-29"));
    EXPECT_FALSE(Date::parse("2027-00-10"));
    EXPECT_FALSE(Date::parse("2027-1-1"));
    EXPECT_FALSE(Date::parse("not a date"));
    EXPECT_FALSE(Date::parse(""));
    ASSERT_TRUE(Date::parse("2028-02-29"));
    EXPECT_EQ(*Date::parse("2028-02-29"), (Date{2028, 2, 29}));
    EXPECT_EQ((Date{2017, 11, 4}).to_string(), "2017-11-04");
    EXPECT_EQ(Date::parse(Date{2017, 11, 4}.to_string()), (Date{2017, 11, 4}));
}

}  // namespace
