#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/asset_catalog.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/software_canvas.h"
#include "platform/sdl/software_compositor.h"
#include "platform/sdl/texture_painter.h"
#include "tiny_assets.h"
#include "tiny_policy.h"

namespace {

using engine::DrawItem;
using platform::sdl::Painter;
using platform::sdl::SoftwareCompositor;
using platform::sdl::TexturePainter;

// The two painters: the software compositor copying onto the canvas at drawn size, and the
// texture painter drawing through the renderer's textures.
enum class Kind { copied, textured };

std::unique_ptr<Painter> make(Kind kind, platform::sdl::SoftwareCanvas& canvas,
                              const engine::AssetCatalog& assets, engine::Log& log) {
    if (kind == Kind::copied) {
        return std::make_unique<SoftwareCompositor>(
            canvas.renderer(), assets, log, testing_support::tiny_policy(), &canvas.surface());
    }
    return std::make_unique<TexturePainter>(canvas.renderer(), assets, log,
                                            testing_support::tiny_policy());
}

DrawItem sprite_at(std::string name, engine::Vec3 at, engine::Vec2 scale) {
    DrawItem item;
    item.picture = std::move(name);
    item.position = at;
    item.scale = scale;
    return item;
}

// A 200x100 canvas: 10 pixels per world unit, world (0, 0) at pixel (100, 50) from the top left.
class CanvasTest : public ::testing::Test {
  protected:
    explicit CanvasTest(Kind kind) {
        folder = std::filesystem::temp_directory_path() /
                 ("poppo-painter-" + std::to_string(::getpid()));
        testing_support::write_tiny_assets(folder);
        std::string error;
        assets = *engine::AssetCatalog::load(folder, error);
        canvas = platform::sdl::SoftwareCanvas::make(200, 100, error);
        camera.set_viewport(200, 100);
        painter = make(kind, *canvas, assets, log);
        compositor = dynamic_cast<SoftwareCompositor*>(painter.get());
    }
    ~CanvasTest() override { std::filesystem::remove_all(folder); }

    // What the compositor has made ahead, and made; the texture painter makes nothing.
    std::size_t sprites_ready() const {
        return compositor != nullptr ? compositor->sprites_ready() : 0;
    }
    std::size_t scaled_bytes() const {
        return compositor != nullptr ? compositor->scaled_bytes() : 0;
    }

    static DrawItem sprite(std::string name, engine::Vec2 at, engine::Vec2 scale) {
        DrawItem item;
        item.picture = std::move(name);
        item.position = {at.x, at.y, 0};
        item.scale = scale;
        return item;
    }
    static DrawItem text(std::string shown, engine::TextAlign align) {
        DrawItem item;
        item.kind = DrawItem::Kind::text;
        item.picture = std::move(shown);
        item.text_height = 1;
        item.align = align;
        return item;
    }

    void paint(const engine::DrawList& items) {
        painter->paint(camera, items);
        SDL_RenderPresent(&canvas->renderer());
    }
    // Which of the test colours a pixel shows: r, g, b, w(hite) or s(ky, the background).
    char at(int x, int y) const {
        const SDL_Color c = canvas->pixel(x, y);
        if (c.r == Painter::kBackground.r && c.g == Painter::kBackground.g &&
            c.b == Painter::kBackground.b) {
            return 's';
        }
        if (c.r > 200 && c.g > 200 && c.b > 200) {
            return 'w';
        }
        if (c.r > 200) {
            return 'r';
        }
        return c.g > 200 ? 'g' : (c.b > 200 ? 'b' : '?');
    }

    std::filesystem::path folder;
    engine::Log log;
    engine::AssetCatalog assets;
    std::unique_ptr<platform::sdl::SoftwareCanvas> canvas;
    engine::Camera camera;
    std::unique_ptr<Painter> painter;
    SoftwareCompositor* compositor = nullptr;
};

// Every case drawn by both painters.
class PainterTest : public CanvasTest, public ::testing::WithParamInterface<Kind> {
  protected:
    PainterTest() : CanvasTest(GetParam()) {}
    bool copies() const { return GetParam() == Kind::copied; }
};

// What only the software compositor does: scale sprites ahead.
class CompositorTest : public CanvasTest {
  protected:
    CompositorTest() : CanvasTest(Kind::copied) {}
};

TEST_P(PainterTest, PlacesAndSizesSpritesInWorldUnits) {
    // "half" is 0.4 x 0.2 units: at scale 10, 40 x 20 pixels around its position.
    paint({sprite("half", {0, 0}, {10, 10})});
    EXPECT_EQ(at(81, 50), 'r');
    EXPECT_EQ(at(118, 50), 'b');
    EXPECT_EQ(at(78, 50), 's');
    EXPECT_EQ(at(122, 50), 's');
    EXPECT_EQ(at(100, 38), 's');

    paint({sprite("green", {5, 2}, {10, 10})});  // 10 x 10 pixels around (150, 30)
    EXPECT_EQ(at(150, 30), 'g');
    EXPECT_EQ(at(150, 50), 's');
}

// What a nearer opaque picture covers of a farther one is left out, and nothing more: beside it
// and through its see-through part the farther one shows, never what the last frame left there.
TEST_P(PainterTest, AFartherPictureShowsBesideAndThroughANearerOne) {
    paint({sprite("green", {0, 0}, {200, 100})});  // the last frame: green everywhere
    paint({sprite("half", {0, 0}, {50, 50}),       // red left, blue right, the whole canvas
           sprite("edge", {-3, 0}, {10, 10}),      // 60 to 79: white, then see-through from 70
           sprite("green", {5, 0}, {20, 20})});    // 140 to 159, rows 40 to 59
    for (const int y : {40, 50, 59}) {
        SCOPED_TRACE("row " + std::to_string(y));
        EXPECT_EQ(at(59, y), 'r');
        EXPECT_EQ(at(60, y), 'w');
        EXPECT_EQ(at(69, y), 'w');
        EXPECT_EQ(at(70, y), 'r');
        EXPECT_EQ(at(80, y), 'r');
        EXPECT_EQ(at(139, y), 'b');
        EXPECT_EQ(at(140, y), 'g');
        EXPECT_EQ(at(159, y), 'g');
        EXPECT_EQ(at(160, y), 'b');
    }
    EXPECT_EQ(at(150, 39), 'b');
    EXPECT_EQ(at(150, 60), 'b');
}

TEST_P(PainterTest, NegativeXScaleMirrorsAndRotationTurnsCounterClockwise) {
    paint({sprite("half", {0, 0}, {-10, 10})});
    EXPECT_EQ(at(85, 50), 'b');
    EXPECT_EQ(at(115, 50), 'r');

    // A quarter turn is SDL's, any other the painter's own, both the same way.
    for (const float rotation : {90.0f, 80.0f}) {
        DrawItem turned = sprite("half", {0, 0}, {10, 10});
        turned.rotation = rotation;  // the red left half swings down
        paint({turned});
        EXPECT_EQ(at(100, 65), 'r') << rotation;
        EXPECT_EQ(at(100, 35), 'b') << rotation;
        EXPECT_EQ(at(85, 50), 's') << rotation;
    }
}

TEST_P(PainterTest, AlphaBlendsAndLaterItemsCoverEarlierOnes) {
    DrawItem faint = sprite("green", {-5, 0}, {10, 10});
    faint.alpha = 0.5f;
    paint({faint, sprite("green", {0, 0}, {10, 10}), sprite("half", {0, 0}, {10, 10})});
    const SDL_Color blended = canvas->pixel(50, 50);
    EXPECT_NEAR(blended.r, Painter::kBackground.r / 2, 3);
    EXPECT_NEAR(blended.g, (Painter::kBackground.g + 255) / 2, 3);
    EXPECT_EQ(at(98, 50), 'r');  // "half" drawn over "green"
}

// The software copy leaves out rows a later opaque picture hides from edge to edge; nothing of
// what shows may change for it.
TEST_P(PainterTest, WhatAnOpaqueStripLeavesUncoveredStillShows) {
    const DrawItem half = sprite("half", {0, 0}, {10, 10});  // rows 40 to 59
    DrawItem faded = sprite("green", {0, -1}, {200, 6});     // rows 57 to 62, half see-through
    faded.alpha = 0.5f;
    DrawItem turned = sprite("green", {-7, 0}, {40, 6});  // rows 47 to 52; turned, 30 to 69
    turned.rotation = 90;
    paint({turned, half, faded, sprite("green", {0, 0}, {200, 6})});  // green: rows 47 to 52
    EXPECT_EQ(at(85, 42), 'r');
    EXPECT_EQ(at(115, 55), 'b');
    EXPECT_EQ(at(85, 50), 'g');
    EXPECT_EQ(at(30, 50), 'g');
    EXPECT_EQ(at(30, 35), 'g');  // the turned picture reaches above and below the strip
    EXPECT_EQ(at(30, 65), 'g');
    EXPECT_EQ(at(45, 35), 's');
    EXPECT_EQ(at(150, 40), 's');
    const SDL_Color through = canvas->pixel(85, 58);  // faded green over red still shows red
    EXPECT_GT(through.r, 100);
    EXPECT_GT(through.g, 100);
}

TEST_P(PainterTest, DigitsGoGlyphByGlyphWithTheirAlignment) {
    // Each glyph is half a unit wide at a line height of one unit: "12" spans 10 pixels.
    paint({text("12", engine::TextAlign::centre)});
    EXPECT_EQ(at(96, 50), 'w');
    EXPECT_EQ(at(104, 50), 'w');
    EXPECT_EQ(at(93, 50), 's');
    EXPECT_EQ(at(100, 43), 's');

    paint({text("1?2", engine::TextAlign::left)});  // no glyph for '?': skipped
    EXPECT_EQ(at(96, 50), 's');
    EXPECT_EQ(at(108, 50), 'w');
    EXPECT_EQ(at(112, 50), 's');
}

TEST_P(PainterTest, TextKeysShowTheirPictureInTheChosenLanguage) {
    painter->set_language("ja");
    paint({text("hello", engine::TextAlign::centre)});
    EXPECT_EQ(at(100, 50), 'g');
    painter->set_language("en");
    paint({text("hello", engine::TextAlign::centre)});
    EXPECT_EQ(at(100, 50), 'w');
}

TEST_P(PainterTest, ReadsAtlasPagesOnlyOnceSomethingIsDrawnFromThem) {
    paint({});
    EXPECT_EQ(painter->pages_held(), 0u);
    paint({sprite("green", {0, 0}, {10, 10})});
    EXPECT_EQ(painter->pages_held(), 1u);
}

// The page arrives from a worker, with the picture already scaled on the software renderer;
// once it is in, the file is not needed to draw from it.
TEST_P(PainterTest, APageReadAheadIsDrawnFromWithoutReadingItAgain) {
    painter->read_ahead(camera, {{"green", {10, 10}}, {"no such picture", {1, 1}}});
    for (int frame = 0; frame < 500 && painter->reading_ahead() > 0; ++frame) {
        paint({});
        SDL_Delay(10);
    }
    ASSERT_EQ(painter->reading_ahead(), 0u);
    EXPECT_EQ(painter->pages_held(), 1u);
    EXPECT_EQ(sprites_ready(), copies() ? 1u : 0u);
    std::filesystem::remove(folder / "atlas0.png");
    paint({sprite("green", {0, 0}, {10, 10})});
    EXPECT_EQ(at(100, 50), 'g');
    EXPECT_EQ(sprites_ready(), 0u) << "shown, so among the scaled ones";
    EXPECT_EQ(scaled_bytes(), copies() ? 10u * 10u * 4u : 0u);
}

// A sprite drawn wholly off the screen, as a car coming in, shows nothing, but its page is read:
// on the software renderer on a worker, with the sprite scaled, so that the frame it comes on
// screen in need not wait for the file.
TEST_P(PainterTest, ASpriteComingOnScreenHasItsPageReadAheadOnTheSoftwareRenderer) {
    const DrawItem coming = sprite("green", {10.6f, 0}, {10, 10});  // pixels 201 to 210
    for (int frame = 0; frame < 500; ++frame) {
        paint({coming});
        if (painter->reading_ahead() == 0 && painter->pages_held() > 0) {
            break;
        }
        SDL_Delay(10);
    }
    EXPECT_EQ(at(199, 50), 's');
    EXPECT_EQ(painter->pages_held(), 1u);
    EXPECT_EQ(sprites_ready(), copies() ? 1u : 0u);
    std::filesystem::remove(folder / "atlas0.png");
    paint({sprite("green", {9.4f, 0}, {10, 10})});  // pixels 189 to 198
    EXPECT_EQ(at(195, 50), 'g');
}

// A large sprite coming on screen from a page already held is scaled on a worker all the same,
// the page lent to it and handed back.
TEST_F(CompositorTest, ALargeSpriteComingFromAHeldPageIsScaledAhead) {
    paint({sprite("green", {0, 0}, {10, 10})});
    ASSERT_EQ(painter->pages_held(), 1u);
    const DrawItem coming = sprite("half", {60, 0}, {200, 200});  // 800 x 400 from pixel 300
    const DrawItem shown = sprite("green", {-5, 0}, {10, 10});    // keeps the page in use
    for (int frame = 0; frame < 200; ++frame) {
        paint({shown, coming});
        if (painter->reading_ahead() == 0 && sprites_ready() > 0) {
            break;
        }
        SDL_Delay(10);
    }
    EXPECT_EQ(sprites_ready(), 1u);
    EXPECT_EQ(painter->pages_held(), 1u) << "handed back";
    std::filesystem::remove(folder / "atlas0.png");
    paint({sprite("half", {30, 0}, {200, 200})});  // its red half over the whole canvas
    EXPECT_EQ(at(150, 50), 'r');
    EXPECT_EQ(sprites_ready(), 0u);
}

TEST_P(PainterTest, APageThatCannotBeReadIsSkippedAndNotTriedEveryFrame) {
    std::filesystem::remove(folder / "atlas0.png");
    for (int frame = 0; frame < 3; ++frame) {
        paint({sprite("green", {0, 0}, {10, 10})});
    }
    EXPECT_EQ(at(100, 50), 's');
    EXPECT_EQ(painter->pages_held(), 0u);
    painter->read_ahead(camera, {{"green", {1, 1}}});
    EXPECT_EQ(painter->reading_ahead(), 0u) << "a page known to fail is not read ahead";
}

// A window's surface often has no alpha channel: a sprite's see-through pixels must still show
// what lies behind them there, whichever way the painter draws.
TEST(PainterOnAnyScreen, SeeThroughPixelsShowWhatLiesBehindWithOrWithoutAnAlphaChannel) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("poppo-painter-screens-" + std::to_string(::getpid()));
    testing_support::write_tiny_assets(folder);
    std::string error;
    const auto assets = engine::AssetCatalog::load(folder, error);
    ASSERT_TRUE(assets) << error;
    engine::Camera camera;
    camera.set_viewport(200, 100);
    engine::Log log;
    DrawItem ground;
    ground.picture = "green";
    ground.scale = {200, 100};
    DrawItem edge;  // 20 x 20 pixels around (100, 50): white left, see-through right
    edge.picture = "edge";
    edge.scale = {10, 10};
    for (const Uint32 format :
         {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888}) {
        for (const Kind kind : {Kind::copied, Kind::textured}) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) +
                         (kind == Kind::copied ? " copied" : " textured"));
            auto canvas = platform::sdl::SoftwareCanvas::make(200, 100, error, format);
            ASSERT_TRUE(canvas) << error;
            make(kind, *canvas, *assets, log)->paint(camera, {ground, edge});
            SDL_RenderPresent(&canvas->renderer());
            const SDL_Color white = canvas->pixel(95, 50);
            EXPECT_EQ(white.r + white.g + white.b, 3 * 255);
            const SDL_Color behind = canvas->pixel(105, 50);
            EXPECT_EQ(behind.r, 0);
            EXPECT_EQ(behind.g, 255);
            EXPECT_EQ(behind.b, 0);
        }
    }
    std::filesystem::remove_all(folder);
}

// A sprite made while its lower part lies hidden keeps only the rows that show; when more of it
// shows later, it is made whole again.
TEST(PainterKeepsRows, OnlyTheRowsThatShowAndAllOfThemOnceTheCoverGoes) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("poppo-painter-rows-" + std::to_string(::getpid()));
    testing_support::write_tiny_assets(folder);
    std::string error;
    const auto assets = engine::AssetCatalog::load(folder, error);
    ASSERT_TRUE(assets) << error;
    auto canvas = platform::sdl::SoftwareCanvas::make(800, 400, error);
    ASSERT_TRUE(canvas) << error;
    engine::Camera camera;
    camera.set_viewport(800, 400);  // 40 pixels a unit, (0, 0) at pixel (400, 200)
    engine::Log log;
    SoftwareCompositor painter(canvas->renderer(), *assets, log, testing_support::tiny_policy(),
                               &canvas->surface());
    DrawItem half;  // the whole canvas, 1.28 MB scaled
    half.picture = "half";
    half.scale = {50, 50};
    DrawItem cover;  // rows 100 to 519, edge to edge: what the manifest says is opaque hides
    cover.picture = "green";  // rows 184 and below before anything is made
    cover.position = {0, -2.75f, 0};
    cover.scale = {200, 105};

    painter.paint(camera, {half, cover});
    SDL_RenderPresent(&canvas->renderer());
    EXPECT_EQ(canvas->pixel(100, 50).r, 255);
    EXPECT_EQ(canvas->pixel(100, 300).g, 255);
    const std::size_t both = 800 * 100 * 4 + 800 * 300 * 4;  // nor what lies off the canvas
    EXPECT_EQ(painter.scaled_bytes(), both);

    painter.paint(camera, {half});
    SDL_RenderPresent(&canvas->renderer());
    EXPECT_EQ(canvas->pixel(100, 300).r, 255);
    EXPECT_EQ(canvas->pixel(700, 350).b, 255);
    EXPECT_EQ(painter.scaled_bytes(), 800 * 400 * 4 + 800 * 300 * 4);
    std::filesystem::remove_all(folder);
}

// A landscape read ahead at the place it will show is made with only the rows that will show, so
// that the frame which shows it need not cut it. Frame by frame the canvas shows just what a
// painter that read nothing ahead shows.
TEST(PainterReadsAhead, ALandscapeComesCutWithoutChangingAPixel) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("poppo-painter-ahead-" + std::to_string(::getpid()));
    testing_support::write_tiny_assets(folder);
    std::string error;
    const auto assets = engine::AssetCatalog::load(folder, error);
    ASSERT_TRUE(assets) << error;
    engine::Camera camera;
    camera.set_viewport(800, 400);  // 40 pixels a unit, (0, 0) at pixel (400, 200)
    engine::Log log;
    auto ahead_canvas = platform::sdl::SoftwareCanvas::make(800, 400, error);
    auto plain_canvas = platform::sdl::SoftwareCanvas::make(800, 400, error);
    ASSERT_TRUE(ahead_canvas && plain_canvas) << error;
    SoftwareCompositor ahead(ahead_canvas->renderer(), *assets, log, testing_support::tiny_policy(),
                             &ahead_canvas->surface());
    SoftwareCompositor plain(plain_canvas->renderer(), *assets, log, testing_support::tiny_policy(),
                             &plain_canvas->surface());
    const auto same_canvases = [&] {
        const SDL_Surface& a = ahead_canvas->surface();
        const SDL_Surface& b = plain_canvas->surface();
        return std::memcmp(a.pixels, b.pixels, static_cast<std::size_t>(a.pitch) * a.h) == 0;
    };
    const auto paint_both = [&](const engine::DrawList& items) {
        ahead.paint(camera, items);
        plain.paint(camera, items);
        SDL_RenderPresent(&ahead_canvas->renderer());
        SDL_RenderPresent(&plain_canvas->renderer());
    };
    DrawItem half;  // the whole canvas, farther
    half.picture = "half";
    half.scale = {50, 50};
    half.position = {0, 0, 2};
    DrawItem cover;  // rows 100 to 519, edge to edge, nearer: rows 184 and below of "half" hide
    cover.picture = "green";
    cover.position = {0, -2.75f, 1};
    cover.scale = {200, 105};
    DrawItem edge = sprite_at("edge", {2, 2, 0}, {10, 10});  // see-through right half, nearest
    const DrawItem hud = sprite_at("digit_1", {-9, 4, 0}, {10, 10});

    ahead.read_ahead(camera, {{half.picture, half.scale, half.position},
                              {cover.picture, cover.scale, cover.position},
                              {edge.picture, edge.scale, edge.position}});
    for (int frame = 0; frame < 500 && ahead.reading_ahead() > 0; ++frame) {
        paint_both({hud});
        ASSERT_TRUE(same_canvases()) << "frame " << frame;
        SDL_Delay(10);
    }
    ASSERT_EQ(ahead.reading_ahead(), 0u);
    EXPECT_EQ(ahead.sprites_ready(), 3u);

    paint_both({half, cover, edge, hud});
    EXPECT_TRUE(same_canvases());
    EXPECT_EQ(ahead.sprites_ready(), 0u);
    // Cut by the manifest, which counts two source rows in from either end of an opaque run as
    // opaque only, "half" keeps the 84 rows of it that the green cover's edge may blend with,
    // each with its runs.
    EXPECT_GE(ahead.scaled_bytes(), plain.scaled_bytes() + 84 * 800 * 4);
    EXPECT_LT(ahead.scaled_bytes(), plain.scaled_bytes() + 85 * 800 * 4);
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(BothWays, PainterTest, ::testing::Values(Kind::copied, Kind::textured),
                         [](const auto& run) {
                             return run.param == Kind::copied ? "Copied" : "Textured";
                         });

// A software renderer with a surface to copy onto gets the compositor; without one, or any other
// renderer, the texture painter.
TEST(MakePainter, TheCompositorOnlyWhereThereIsASurfaceToCopyOnto) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("poppo-painter-made-" + std::to_string(::getpid()));
    testing_support::write_tiny_assets(folder);
    std::string error;
    const auto assets = engine::AssetCatalog::load(folder, error);
    ASSERT_TRUE(assets) << error;
    auto canvas = platform::sdl::SoftwareCanvas::make(200, 100, error);
    ASSERT_TRUE(canvas) << error;
    engine::Log log;
    const auto onto_surface = platform::sdl::make_painter(
        canvas->renderer(), *assets, log, testing_support::tiny_policy(), &canvas->surface());
    const auto without = platform::sdl::make_painter(canvas->renderer(), *assets, log,
                                                     testing_support::tiny_policy());
    EXPECT_NE(dynamic_cast<SoftwareCompositor*>(onto_surface.get()), nullptr);
    EXPECT_NE(dynamic_cast<TexturePainter*>(without.get()), nullptr);
    std::filesystem::remove_all(folder);
}

}  // namespace
