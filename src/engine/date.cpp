/*
 * Reads, checks and writes calendar days. Text goes through parse(), which checks the layout, then
 * the numbers, and finally valid(), so an impossible day yields nothing.
 */
#include "engine/date.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

Date Date::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0, so 127 and 0 become January 2027.
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool Date::valid() const {
    const std::chrono::year_month_day ymd{std::chrono::year{year},
                                          std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    // ok() knows month lengths and leap years: 2028-02-29 passes.
    return month >= 1 && month <= 12 && day >= 1 && ymd.ok();
}

std::optional<Date> Date::parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    auto number = [&](size_t from, size_t count, int& out) {
        const char* first = text.data() + from;
        const char* last = first + count;
        auto [end, error] = std::from_chars(first, last, out);
        // Requiring the whole span to be consumed rejects "1a", where from_chars would stop after
        // the 1 without an error.
        return error == std::errc{} && end == last;
    };
    Date date;
    if (!number(0, 4, date.year) || !number(5, 2, date.month) || !number(8, 2, date.day)) {
        return std::nullopt;
    }
    if (!date.valid()) {
        return std::nullopt;
    }
    return date;
}

std::string Date::to_string() const {
    char text[16];
    // Zero padding gives the ten characters parse() expects, as in "2027-03-05".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

}  // namespace engine
