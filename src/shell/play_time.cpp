/*
 * Keeps the daily play limit and the account of what has been played and granted today. Callers
 * read the day with play_today, add to its seconds and hand it back to keep_played, while
 * play_seconds_left sets it against the limit. The limit lives in the preferences and the day's
 * figures in the save store, and either may be absent.
 */
#include "shell/play_time.h"

#include <algorithm>

#include "engine/device.h"
#include "engine/preferences_store.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/saved_keys.h"

namespace shell {

std::int32_t play_time_limit(const engine::Scene& scene) {
    const engine::PreferencesStore* store = scene.services().preferences;
    const std::int32_t kept =
        store != nullptr ? store->get_int(saved::kPlayTimeMinutes, saved::kPlayTimeDefault) : 0;
    // Only the page's own choices count; anything else is no limit, as before any choice.
    return std::find(kPlayTimeChoices.begin(), kPlayTimeChoices.end(), kept) !=
                   kPlayTimeChoices.end()
               ? kept
               : 0;
}

void set_play_time_limit(engine::Scene& scene, std::int32_t minutes) {
    if (engine::PreferencesStore* store = scene.services().preferences) {
        store->set_int(saved::kPlayTimeMinutes, minutes);
        store->flush();
    }
}

PlayToday play_today(const engine::Scene& scene) {
    const engine::Device* device = scene.services().device;
    PlayToday today;
    today.day = device != nullptr ? device->today() : engine::Date::today();
    const engine::SaveStore* store = scene.services().save_store;
    if (store == nullptr) {
        return today;
    }
    const std::optional<engine::Date> saved_day = store->load_date(saved::kPlayDay);
    // With the 5th saved, the 4th and the 5th both continue the saved day, and the 6th keeps the
    // zeros set above.
    if (saved_day && *saved_day >= today.day) {
        today.day = *saved_day;
        // Negative saved figures count as 0, so they cannot add play time.
        today.played_seconds = std::max(0, store->load_int(saved::kPlayedSeconds, 0));
        today.extra_minutes = std::max(0, store->load_int(saved::kExtraMinutes, 0));
    }
    return today;
}

void keep_played(engine::Scene& scene, const PlayToday& today) {
    engine::SaveStore* store = scene.services().save_store;
    if (store == nullptr) {
        return;
    }
    const std::optional<engine::Date> saved_day = store->load_date(saved::kPlayDay);
    if (!saved_day || *saved_day != today.day) {
        store->save_date(saved::kPlayDay, today.day);
        // A new day must replace the old day's extra minutes. On the same day they are left alone,
        // so a caller holding an older copy cannot undo a grant.
        store->save_int(saved::kExtraMinutes, today.extra_minutes);
    }
    store->save_int(saved::kPlayedSeconds, today.played_seconds);
}

std::optional<std::int32_t> play_seconds_left(const engine::Scene& scene, const PlayToday& today) {
    const std::int32_t limit = play_time_limit(scene);
    if (limit == 0) {
        return std::nullopt;
    }
    // A limit of 30 with 15 extra minutes and 2000 seconds played leaves 2700 - 2000 = 700
    // seconds.
    return std::max(0, (limit + today.extra_minutes) * 60 - today.played_seconds);
}

bool play_time_over(const engine::Scene& scene) {
    const std::optional<std::int32_t> left = play_seconds_left(scene, play_today(scene));
    // No limit gives an empty value, which counts as not over.
    return left && *left == 0;
}

void grant_more_time(engine::Scene& scene, std::int32_t minutes) {
    engine::SaveStore* store = scene.services().save_store;
    if (store == nullptr) {
        return;
    }
    PlayToday today = play_today(scene);
    // Counted from now: minutes played beyond a limit that was lowered do not eat the grant.
    const std::int32_t played_minutes = (today.played_seconds + 59) / 60;
    const std::int32_t beyond = played_minutes - play_time_limit(scene);
    // With the limit lowered to 15 after 40 minutes of play, `beyond` is 25 and a grant of 15
    // makes 40 extra minutes. That leaves (15 + 40) * 60 - 2400 = 900 seconds, the full grant. The
    // total is capped at one day's minutes.
    today.extra_minutes = std::min(std::max(today.extra_minutes, beyond) + minutes, 24 * 60);
    keep_played(scene, today);
    // keep_played writes the extra minutes only for a new day, so a grant on the saved day has to
    // be stored here.
    store->save_int(saved::kExtraMinutes, today.extra_minutes);
}

}  // namespace shell
