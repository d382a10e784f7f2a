#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar day in the device's local time. Two dates are equal when they name the same day,
// which is what "the same local day" means for the daily heart grant.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;

    friend auto operator<=>(const Date&, const Date&) = default;

    // Today's date on this machine's local clock.
    static Date today();
    // Parses "YYYY-MM-DD"; rejects impossible days such as 2027-13-40 or 2027-02-29.
    static std::optional<Date> parse(std::string_view text);
    std::string to_string() const;
    bool valid() const;
};

}  // namespace engine
