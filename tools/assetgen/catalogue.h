#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// One picture. The draw routine paints into a w×h surface, origin top-left, y down.
struct SpriteDef {
    SpriteDef() = default;
    SpriteDef(std::string sprite_name, int width, int height, std::function<void(cairo_t*)> paint)
        : name(std::move(sprite_name)), w(width), h(height), draw(std::move(paint)) {}

    std::string name;
    int w = 0;
    int h = 0;
    std::function<void(cairo_t*)> draw;
    // Fractions of w from the left and of h from the bottom; the object's position sits here.
    Point pivot{0.5, 0.5};
    // Named attachment points (wheels, rods) in pixels from the top-left corner.
    std::map<std::string, std::vector<Point>> anchors;
    // A text: how many lines it was set in, and the room it had, in its own pixels (0: none).
    int lines = 1;
    double box_w = 0;
    double box_h = 0;
};

struct TextStyle {
    Rgb fill{1.0, 1.0, 1.0};
    Rgb fill_bottom{1.0, 1.0, 1.0};
    Rgb outline{0.18, 0.13, 0.24};
};

// The room a text has where the game shows it, in world units: either a picture drawn at
// `scale` (kPixelsPerUnit pixels a unit at scale 1), or a label that draws each line
// `line_height` tall. The text is set to fit it: a second line where a break reads well, or a
// smaller size.
struct TextBox {
    double width = 0;  // 0: no room given
    double height = 0;
    double scale = 1;
    double line_height = 0;  // above 0: shown by a label
};

// A fixed text shown in both languages; becomes one sprite per language.
struct TextDef {
    std::string key;
    std::string ja;
    std::string en;
    double size_px = 64;  // em size of the font, at most
    TextStyle style;
    TextBox box;
};

// One glyph of the number strip; all glyphs of the strip share one height and baseline.
struct GlyphDef {
    std::string sprite;
    std::string glyph;
};

struct SoundDef {
    std::string name;
    std::function<std::vector<float>()> synth;  // mono samples at 44100 Hz, any level
};

inline constexpr int kSampleRate = 44100;

// A sprite placed in a preview scene, in world units as the game places it.
struct PreviewItem {
    std::string sprite;
    double x = 0;
    double y = 0;
    double z = 0;  // larger is farther, drawn first
    double scale = 1;
    // When set, the sprite is drawn at each of the parent sprite's anchors named like it.
    std::string parent;
};

// A still of the game's screen made from generated sprites, put on the contact sheet so that
// layer heights, pivots and anchors can be judged together.
struct PreviewDef {
    std::string name;
    std::vector<PreviewItem> items;
};

// Everything the generator makes, collected from the subsystem files. Names are unique per kind
// and kept sorted so that output order never depends on registration order.
class Catalogue {
  public:
    void add(SpriteDef sprite);
    void add(TextDef text);
    void add(SoundDef sound);
    void add(PreviewDef preview);
    void add_glyph(GlyphDef glyph);
    void set_digit_strip(std::string prefix, double size_px, TextStyle style);

    const std::map<std::string, SpriteDef>& sprites() const { return sprites_; }
    const std::map<std::string, TextDef>& texts() const { return texts_; }
    const std::map<std::string, SoundDef>& sounds() const { return sounds_; }
    const std::map<std::string, PreviewDef>& previews() const { return previews_; }
    // Kept in registration order: it is the order of the strip's glyph list.
    const std::vector<GlyphDef>& glyphs() const { return glyphs_; }
    const std::string& digit_prefix() const { return digit_prefix_; }
    double digit_size_px() const { return digit_size_px_; }
    const TextStyle& digit_style() const { return digit_style_; }

  private:
    std::map<std::string, SpriteDef> sprites_;
    std::map<std::string, TextDef> texts_;
    std::map<std::string, SoundDef> sounds_;
    std::map<std::string, PreviewDef> previews_;
    std::vector<GlyphDef> glyphs_;
    std::string digit_prefix_ = "digit_";
    double digit_size_px_ = 64;
    TextStyle digit_style_;
};

// Each subsystem file adds its own pictures, texts and sounds through one of these.
void register_ride_sprites(Catalogue& catalogue);
void register_bg0_sprites(Catalogue& catalogue);
void register_bg1_sprites(Catalogue& catalogue);
void register_bg2_sprites(Catalogue& catalogue);
void register_bg3_sprites(Catalogue& catalogue);
void register_bg4_sprites(Catalogue& catalogue);
void register_bg5_sprites(Catalogue& catalogue);
void register_bg6_sprites(Catalogue& catalogue);
void register_bg7_sprites(Catalogue& catalogue);
void register_extra_sprites(Catalogue& catalogue);
void register_ui_sprites(Catalogue& catalogue);
void register_texts(Catalogue& catalogue);
void register_shared_sounds(Catalogue& catalogue);
void register_shell_assets(Catalogue& catalogue);
void register_bar_sprites(Catalogue& catalogue);
void register_train_sprites(Catalogue& catalogue);
void register_driving_sprites(Catalogue& catalogue);
void register_station_sprites(Catalogue& catalogue);
void register_ride_texts(Catalogue& catalogue);
void register_ride_sounds(Catalogue& catalogue);
void register_corner_assets(Catalogue& catalogue);
void register_parents_assets(Catalogue& catalogue);
void register_notes_assets(Catalogue& catalogue);
void register_bedtime_sprites(Catalogue& catalogue);
void register_bedtime_sounds(Catalogue& catalogue);
void register_firebox_sprites(Catalogue& catalogue);
void register_special_assets(Catalogue& catalogue);
void register_time_left_sprites(Catalogue& catalogue);
void register_road_car_sprites(Catalogue& catalogue);
void register_road_line_sprites(Catalogue& catalogue);
void register_road_work_sprites(Catalogue& catalogue);
void register_road_character_sprites(Catalogue& catalogue);
void register_road_sounds(Catalogue& catalogue);

// The full catalogue: every subsystem's registration, in one list.
Catalogue build_catalogue();

}  // namespace assetgen
