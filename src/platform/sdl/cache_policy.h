#pragma once

#include <cstddef>

namespace platform::sdl {

// How much the painters keep, and for how long: plain numbers, chosen by the program that makes
// the painter for the pictures it shows. What follows from them is decided here, so that it can
// be checked without drawing.
struct CachePolicy {
    // Atlas pages. A page not drawn from for `page_idle_seconds` is let go; one read ahead waits
    // `read_ahead_seconds` for its first use. The readers hold at most `reading_budget_bytes` of
    // decoded pages not yet used.
    double page_idle_seconds = 0;
    double read_ahead_seconds = 0;
    std::size_t reading_budget_bytes = 0;
    // A page decoded to more than this is let go as soon as its sprites are made.
    std::size_t large_page_bytes = 0;

    // Sprites kept at the size they are drawn at (the software compositor's): at least
    // `scaled_budget_bytes`, or `scaled_budget_screens` screens' worth on a large screen.
    std::size_t scaled_budget_bytes = 0;
    std::size_t scaled_budget_screens = 0;
    // One not drawn for `scaled_idle_seconds` is dropped; one of at most `small_scaled_bytes`
    // only after `small_scaled_idle_seconds`.
    double scaled_idle_seconds = 0;
    std::size_t small_scaled_bytes = 0;
    double small_scaled_idle_seconds = 0;
    // A sprite keeps only the rows that show when that saves at least this much.
    std::size_t keep_rows_from_bytes = 0;
    // A sprite about to come on screen of at least this much is scaled ahead on a worker even
    // from a page held; what is scaled ahead of coming on screen waits `coming_wait_seconds`.
    std::size_t large_coming_bytes = 0;
    double coming_wait_seconds = 0;

    // The budget of scaled sprites on a screen of `screen_bytes`.
    std::size_t scaled_budget(std::size_t screen_bytes) const;
    // Whether keeping `kept_rows` of a picture `height` rows of `row_bytes` each saves enough.
    bool worth_cutting(std::size_t row_bytes, int height, int kept_rows) const;
    // Whether a page of `page_bytes` goes once the sprites asked of it are made.
    bool lets_go_once_made(std::size_t page_bytes) const;
    // Whether a sprite of `sprite_bytes` coming on screen is scaled ahead from a page held.
    bool scales_ahead_from_held(std::size_t sprite_bytes) const;
};

}  // namespace platform::sdl
