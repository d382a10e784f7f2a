/*
 * Checks how long pages and scaled sprites are kept, when they are made again and what pushes them
 * out. Time is handed in as plain seconds or frame numbers, so nothing here has to wait. The page
 * tests share a maker that counts its calls, which tells a page that was kept from one that was
 * dropped and remade. The sprite tests use pictures of known byte size to make the budget sums
 * exact, and the last one reads the pixels and blend mode that scaling gives.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/sdl/page_cache.h"
#include "platform/sdl/scaled_sprites.h"

namespace {

using platform::sdl::PageCache;
using platform::sdl::ScaledKey;
using platform::sdl::ScaledSprites;
using platform::sdl::SurfacePtr;

// Pages that count how often each was made; page 2 cannot be made.
struct CountedPages {
    std::vector<int> made = std::vector<int>(3, 0);
    // Three pages, an idle limit of 10 s, and 30 s for a page read ahead to wait for its first
    // use. The maker captures this, so the struct must stay where it was built.
    PageCache<std::unique_ptr<int>> cache{3,
                                          [this](std::size_t index) {
                                              // Counted before the result is chosen, so a failed
                                              // attempt shows up too.
                                              ++made[index];
                                              return index == 2 ? nullptr
                                                                : std::make_unique<int>(7);
                                          },
                                          10.0, 30.0};
};

TEST(PageCache, MakesOnFirstUseAndDropsOnlyPagesIdleLongerThanTheLimit) {
    CountedPages pages;
    EXPECT_EQ(pages.cache.held(), 0u);
    ASSERT_NE(pages.cache.get(0, 0.0), nullptr);
    ASSERT_NE(pages.cache.get(1, 5.0), nullptr);
    pages.cache.get(0, 1.0);
    EXPECT_EQ(pages.made[0], 1) << "a held page is not made again";

    // Page 0 has been idle for 10.5 s, over the limit of 10, and page 1 for only 6.5 s.
    pages.cache.drop_idle(11.5);  // page 0 last used at 1 s, page 1 at 5 s
    EXPECT_FALSE(pages.cache.holds(0));
    EXPECT_TRUE(pages.cache.holds(1));

    ASSERT_NE(pages.cache.get(0, 12.0), nullptr);
    EXPECT_EQ(pages.made[0], 2) << "a dropped page is made again when drawn from";
}

TEST(PageCache, APageThatCannotBeMadeIsNotTriedEveryFrame) {
    CountedPages pages;
    EXPECT_EQ(pages.cache.get(2, 0.0), nullptr);
    EXPECT_EQ(pages.cache.get(2, 1.0), nullptr);
    EXPECT_EQ(pages.made[2], 1);
    // The index must be refused before the maker runs, as the maker would count past the end of
    // its three counters.
    EXPECT_EQ(pages.cache.get(9, 0.0), nullptr) << "no such page";
}

TEST(PageCache, MakeAllReadsEveryPageThatCanBeRead) {
    CountedPages pages;
    pages.cache.make_all(0.0);
    // Page 2 was tried once, as the counts below show, but a failure is not held.
    EXPECT_EQ(pages.cache.held(), 2u);
    EXPECT_EQ(pages.made, (std::vector<int>{1, 1, 1}));
}

TEST(PageCache, LettingGoDropsAtOnceButKeepsAPageWantedBackWithinTheIdleTime) {
    CountedPages pages;
    pages.cache.get(0, 0.0);
    pages.cache.let_go(0, 0.0);
    EXPECT_FALSE(pages.cache.holds(0)) << "let go before its idle time";

    // Makes the page a second time, 4 s after it was let go. That early return is what makes the
    // next let_go keep it.
    pages.cache.get(0, 4.0);
    pages.cache.let_go(0, 4.0);
    EXPECT_TRUE(pages.cache.holds(0)) << "wanted back 4 s after it was let go";
    // This is 12 s after the page was first let go but only 8 s after the refusal at 4 s, so each
    // refusal starts the 10 s afresh.
    pages.cache.get(0, 12.0);
    pages.cache.let_go(0, 12.0);
    EXPECT_TRUE(pages.cache.holds(0)) << "still wanted within the idle time of the last refusal";
    EXPECT_EQ(pages.made[0], 2);

    // 18 s after the last refusal, past the limit of 10.
    pages.cache.let_go(0, 30.0);
    EXPECT_FALSE(pages.cache.holds(0)) << "not wanted for longer than the idle time";
}

TEST(PageCache, APageReadAheadWaitsForItsFirstUseThenIdlesAsUsual) {
    CountedPages pages;
    // The last argument marks a page as read ahead. Page 1 goes in without it and idles from the
    // moment it is put, so at 20 s it is gone while page 0 still has 10 s of its wait left.
    pages.cache.put(0, std::make_unique<int>(1), 0.0, true);
    pages.cache.put(1, std::make_unique<int>(1), 0.0);
    pages.cache.drop_idle(20.0);
    EXPECT_TRUE(pages.cache.holds(0)) << "read ahead, not used yet";
    EXPECT_FALSE(pages.cache.holds(1));
    EXPECT_NE(pages.cache.get(0, 25.0), nullptr);
    EXPECT_EQ(pages.made[0], 0) << "used as it was read";
    // The use at 25 s ended the longer wait; 11 s later the ordinary limit of 10 applies.
    pages.cache.drop_idle(36.0);
    EXPECT_FALSE(pages.cache.holds(0)) << "used once, then idle for longer than the idle time";

    pages.cache.put(0, std::make_unique<int>(1), 40.0, true);
    pages.cache.drop_idle(71.0);
    EXPECT_FALSE(pages.cache.holds(0)) << "never used within the wait";

    // A null page records the failed read, so the later get returns null without calling the
    // maker.
    pages.cache.put(1, nullptr, 80.0, true);
    EXPECT_EQ(pages.cache.get(1, 81.0), nullptr);
    EXPECT_EQ(pages.made[1], 0) << "a page that failed to read is not read again";
}

// See-through pictures keep their runs beside their pixels; these count their pixels alone.
SurfacePtr square(int side) {
    SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    // SDL turns blending on for a new surface with alpha; with it off, a picture counts as side x
    // side x 4 bytes and no runs are added.
    SDL_SetSurfaceBlendMode(made.get(), SDL_BLENDMODE_NONE);
    return made;
}

// Only the size is set, so two of these keys are equal exactly when their widths are.
ScaledKey key(int w) {
    ScaledKey k;
    k.w = w;
    k.h = w;
    return k;
}

// 10x10 ARGB pictures are 400 bytes each; the budget holds two.
TEST(ScaledSprites, StaysWithinItsBudgetDroppingTheLeastRecentlyUsed) {
    // No frame is begun in this test, so nothing is protected as being in use and the budget is
    // enforced at each insert.
    ScaledSprites cache(800);
    cache.insert(key(1), square(10));
    cache.insert(key(2), square(10));
    ASSERT_NE(cache.find(key(1)), nullptr);  // 1 is now more recent than 2
    cache.insert(key(3), square(10));
    EXPECT_EQ(cache.bytes(), 800u);
    EXPECT_NE(cache.find(key(1)), nullptr);
    EXPECT_EQ(cache.find(key(2)), nullptr);
    EXPECT_NE(cache.find(key(3)), nullptr);

    // A picture larger than the whole budget is still held for the frame that needs it.
    cache.insert(key(4), square(20));
    EXPECT_NE(cache.find(key(4)), nullptr);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.bytes(), 1600u);
}

// What a frame has found stays valid through that frame, whatever it inserts after; a sprite
// no frame draws for a while goes.
TEST(ScaledSprites, KeepsWhatTheFrameUsesAndDropsWhatNoFrameHasUsedForAWhile) {
    ScaledSprites cache(800);
    cache.begin_frame(0);
    ScaledSprites::Entry* first = cache.find(key(1));
    EXPECT_EQ(first, nullptr);
    first = &cache.insert(key(1), square(10));
    cache.insert(key(2), square(10));
    cache.insert(key(3), square(10));  // over budget, but all three are this frame's
    // The same address, not just an equal entry: a pointer taken early in a frame must survive the
    // frame's later inserts.
    EXPECT_EQ(cache.find(key(1)), first);
    EXPECT_EQ(cache.size(), 3u);

    cache.begin_frame(1);
    cache.find(key(3));
    // Four pictures would be 1600 bytes. Dropping 1 and 2 brings that to 800, while 3 is spared
    // because it was found in this frame.
    cache.insert(key(4), square(10));  // now the last frame's that this one did not use go
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.find(key(1)), nullptr);
    EXPECT_EQ(cache.find(key(2)), nullptr);

    cache.begin_frame(5);
    cache.find(key(4));
    // Sprite 3 was last used in frame 1, four frames ago, and goes; sprite 4 was found just now.
    cache.drop_idle(3);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.find(key(4)), nullptr);
    EXPECT_EQ(cache.bytes(), 400u);

    // Small ones may be given longer.
    cache.insert(key(5), square(5));
    cache.begin_frame(10);
    // Pictures of up to 100 bytes may idle for 20 frames, larger ones for 3. Both were last used
    // in frame 5, so the 400-byte one goes and the 100-byte one stays.
    cache.drop_idle(3, 100, 20);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.find(key(5)), nullptr);
    cache.begin_frame(31);  // last used at 10
    cache.drop_idle(3, 100, 20);
    EXPECT_EQ(cache.size(), 0u);
}

// A strip opaque below a see-through edge, as a hill against the sky is.
TEST(ScaledSprites, KnowsTheLongestRunOfOpaqueRows) {
    const SurfacePtr strip(SDL_CreateRGBSurfaceWithFormat(0, 3, 6, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(strip.get(), nullptr, 0xFF00FF00);
    const SDL_Rect edge{1, 0, 1, 2};
    SDL_FillRect(strip.get(), &edge, 0x8000FF00);
    const SDL_Rect hole{2, 3, 1, 1};
    SDL_FillRect(strip.get(), &hole, 0x00000000);
    // Row 2 is opaque but stands alone between the edge and the hole in row 3, so rows 4 and 5
    // win. The end is one past the last row.
    EXPECT_EQ(platform::sdl::opaque_rows(*strip), (std::pair{4, 6}));
    SDL_FillRect(strip.get(), &hole, 0xFF000000);
    EXPECT_EQ(platform::sdl::opaque_rows(*strip), (std::pair{2, 6}));
    ScaledSprites cache(1u << 20);
    EXPECT_EQ(
        cache.insert(key(1), platform::sdl::scale_sprite(*strip, {0, 0, 3, 6}, 3, 6, false, false))
            .opaque_rows,
        (std::pair{2, 6}));
}

TEST(ScaledSprites, KeysDifferingInSizeOrMirroringAreDifferentPictures) {
    ScaledSprites cache(1u << 20);
    ScaledKey mirrored = key(10);
    mirrored.mirror_x = true;
    cache.insert(key(10), square(10));
    EXPECT_EQ(cache.find(mirrored), nullptr);
    EXPECT_EQ(cache.find(key(11)), nullptr);
    cache.insert(key(10), square(10));  // replacing counts once
    EXPECT_EQ(cache.bytes(), 400u);
}

// A 2x1 page, red then blue with half alpha, scaled and mirrored.
TEST(ScaleSprite, MirrorsAndMarksOpaqueResultsForCopyingWithoutBlending) {
    const SurfacePtr page(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixels = static_cast<Uint32*>(page->pixels);
    pixels[0] = 0xFFFF0000;
    pixels[1] = 0x800000FF;
    // Same size in and out, so mirroring only swaps the two pixels and their values can be
    // compared exactly.
    const SurfacePtr mirrored = platform::sdl::scale_sprite(*page, {0, 0, 2, 1}, 2, 1, true, false);
    ASSERT_TRUE(mirrored);
    SDL_LockSurface(mirrored.get());
    const auto* out = static_cast<const Uint32*>(mirrored->pixels);
    EXPECT_EQ(out[0], 0x800000FFu);
    EXPECT_EQ(out[1], 0xFFFF0000u);
    SDL_UnlockSurface(mirrored.get());
    SDL_BlendMode mode{};
    SDL_GetSurfaceBlendMode(mirrored.get(), &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);

    // Takes only the opaque red pixel. If its half-transparent neighbour bled in while scaling,
    // the result would need blending.
    const SurfacePtr red = platform::sdl::scale_sprite(*page, {0, 0, 1, 1}, 4, 3, false, false);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->w, 4);
    EXPECT_EQ(red->h, 3);
    SDL_GetSurfaceBlendMode(red.get(), &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
}

}  // namespace
