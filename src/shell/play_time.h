#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/date.h"

namespace engine {
class Scene;
}  // namespace engine

// How long a child may play each day, as the parents set it, and how much of today is used. The
// limit is a preference; the day's play is in the save store so that it outlasts a launch.
namespace shell {

// Minutes a day the parents' page offers; 0 is no limit.
inline constexpr std::array<std::int32_t, 5> kPlayTimeChoices{0, 15, 30, 45, 60};
// What a parent grants at a time once play time is over.
inline constexpr std::int32_t kMoreTimeMinutes = 15;

std::int32_t play_time_limit(const engine::Scene& scene);
void set_play_time_limit(engine::Scene& scene, std::int32_t minutes);

struct PlayToday {
    engine::Date day;
    std::int32_t played_seconds = 0;
    std::int32_t extra_minutes = 0;
};

// Today's play as saved. A later day than the saved one starts afresh; an earlier one (a clock set
// back) counts as the saved day, so that changing the date never gives a fresh day.
PlayToday play_today(const engine::Scene& scene);
// Saves the seconds played today (and the day, when it is a new one).
void keep_played(engine::Scene& scene, const PlayToday& today);
// Seconds of play left today; empty when there is no limit.
std::optional<std::int32_t> play_seconds_left(const engine::Scene& scene, const PlayToday& today);
bool play_time_over(const engine::Scene& scene);
// A parent gives the child more minutes today.
void grant_more_time(engine::Scene& scene, std::int32_t minutes);

}  // namespace shell
