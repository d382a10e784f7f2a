#pragma once

#include <cstdint>
#include <string_view>

#include "engine/date.h"

// Every key the game keeps between launches, with the type and default each reader uses.
namespace shell::saved {

// Save store.
inline constexpr std::string_view kHeartCount = "heartCount";  // int
inline constexpr std::int32_t kHeartCountAtStart = 8;          // default when the ledger starts
inline constexpr std::int32_t kHeartCountAtDailyGrant = 0;     // default when the grant re-reads
inline constexpr std::string_view kKidouCount = "kidouCount";  // int, 0 or 1
inline constexpr std::int32_t kKidouCountDefault = 0;
inline constexpr std::string_view kTodayNow = "todayNow";     // date, read without a default
inline constexpr std::string_view kEasySSumi = "easyS_sumi";  // bool
inline constexpr bool kEasySSumiDefault = false;
inline constexpr std::string_view kKidouRev = "kidou_rev";  // int, 0 to 3
inline constexpr std::int32_t kKidouRevDefault = 0;
inline constexpr std::string_view kReview = "review";  // int, 0 or 1
inline constexpr std::int32_t kReviewDefault = 0;
// The day's play, for the parents' play time: the day it counts, the seconds a ride was shown,
// and the minutes a parent granted on top.
inline constexpr std::string_view kPlayDay = "play_day";              // date, read without one
inline constexpr std::string_view kPlayedSeconds = "played_seconds";  // int, default 0
inline constexpr std::string_view kExtraMinutes = "extra_minutes";    // int, default 0

// Preferences store; every write is flushed at once.
inline constexpr std::string_view kKidou = "kidou";  // int: launched-before marker
inline constexpr std::int32_t kKidouDefault = 0;
inline constexpr std::string_view kSaveHeart = "SaveHeart";  // int: hearts of the old scheme
inline constexpr std::int32_t kSaveHeartDefault = 0;
// The parental gate's lock-out: wrong answers in a row, and what is left of the wait.
inline constexpr std::string_view kGateWrongInARow = "gate_wrong_in_a_row";  // int, default 0
inline constexpr std::string_view kGateLockLeftMs = "gate_lock_left_ms";     // int, default 0
// The language a parent chose: "device", "ja" or "en".
inline constexpr std::string_view kLanguage = "language";  // string
inline constexpr std::string_view kLanguageDefault = "device";
// Minutes of play a day (0: no limit).
inline constexpr std::string_view kPlayTimeMinutes = "play_time_minutes";  // int
inline constexpr std::int32_t kPlayTimeDefault = 0;

// The house consent service's answer, kept as a consent platform keeps its own: the status
// ("obtained" once answered) and whether the answer was yes.
inline constexpr std::string_view kConsentStatus = "consent_status";  // string, default ""
inline constexpr std::string_view kConsentAgreed = "consent_agreed";  // int 0 or 1, default 0

// The day the test reset stores as the last start of the ride.
inline constexpr engine::Date kTestResetDay{2017, 11, 4};

}  // namespace shell::saved
