/*
 * Turns a catalogue of drawing functions, texts and sounds into atlas PNGs, WAV files and a JSON
 * manifest that ties them together. The sprites, with text and digit sprites added, are each
 * rendered once into a map of pictures keyed by name. The packing refers to pictures by that same
 * name, so composing the atlases, finding opaque rows and drawing the contact sheet reuse the
 * rendered pixels. The names and atlas numbers in the manifest come from the same maps and lists,
 * and it is built only after the other files are written. Cairo and file errors become exceptions,
 * which end the run before the manifest is replaced.
 */
#include "generator.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "atlas.h"
#include "draw_kit.h"
#include "icons.h"
#include "synth_kit.h"
#include "text_kit.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// Gives up one reference, not necessarily the surface itself: a cairo context or pattern that
// still uses the surface holds a reference of its own, so the two may be released in either order.
struct SurfaceDone {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDone>;

struct ContextDone {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Context = std::unique_ptr<cairo_t, ContextDone>;

// Cairo returns an error surface rather than null when it cannot allocate, so the status has to be
// asked for. A new ARGB32 surface starts fully transparent, which the atlases rely on between
// their sprites.
Surface new_surface(int w, int h) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot allocate a " + std::to_string(w) + "x" +
                                 std::to_string(h) + " picture");
    }
    return s;
}

// An error sticks to a cairo context and turns later drawing calls into no-ops, so one check after
// a whole batch of drawing catches a failure anywhere in it.
void check(cairo_t* cr, const std::string& what) {
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(what + ": " + cairo_status_to_string(cairo_status(cr)));
    }
}

void write_png(cairo_surface_t* surface, const fs::path& file) {
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write '" + file.string() +
                                 "': " + cairo_status_to_string(status));
    }
}

// Every picture of the run, including the texts, which need the font to know their size.
std::map<std::string, SpriteDef> all_sprites(const Catalogue& catalogue, const Font& font) {
    // Starts from a copy of the drawn sprites, so that a text or digit whose name collides with
    // one of them is caught as well.
    std::map<std::string, SpriteDef> sprites = catalogue.sprites();
    auto add = [&sprites](SpriteDef def) {
        // The name is copied before def is moved from: it serves as the key and is still needed
        // for the message if the insertion fails.
        std::string name = def.name;
        if (!sprites.emplace(name, std::move(def)).second) {
            throw std::invalid_argument("duplicate sprite '" + name + "'");
        }
    };
    // Both languages are fitted into the same text.box. The names built here are built again in
    // manifest for "labels" and "texts", and the digit names for "digits", so the two places must
    // change together.
    for (const auto& [key, text] : catalogue.texts()) {
        add(fitted_text_sprite(font, "txt_" + key + "_ja", text.ja, text.size_px, text.style,
                               text.box));
        add(fitted_text_sprite(font, "txt_" + key + "_en", text.en, text.size_px, text.style,
                               text.box));
    }
    for (const GlyphDef& glyph : catalogue.glyphs()) {
        add(glyph_sprite(font, catalogue.digit_prefix() + glyph.sprite, glyph.glyph,
                         catalogue.digit_size_px(), catalogue.digit_style()));
    }
    return sprites;
}

// Draws at the sprite's own pixel size, one unit of the drawing to one pixel. Returning the
// surface while the context still lives is fine, since the context holds its own reference.
Surface render(const SpriteDef& def) {
    Surface surface = new_surface(def.w, def.h);
    Context cr(cairo_create(surface.get()));
    def.draw(cr.get());
    check(cr.get(), "drawing sprite '" + def.name + "'");
    cairo_surface_flush(surface.get());
    return surface;
}

// The longest run of rows of the picture in which every pixel is opaque, [first, second): what
// may hide the pictures behind it, known before any page is read.
std::pair<int, int> opaque_rows(cairo_surface_t* picture) {
    cairo_surface_flush(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const int w = cairo_image_surface_get_width(picture);
    const int h = cairo_image_surface_get_height(picture);
    std::pair<int, int> longest{0, 0};
    int run_from = 0;
    // Runs one step past the last row: y == h counts as not opaque and so closes a run that
    // touches the bottom edge. With h = 4 and rows 1 to 3 opaque, y = 0 sets run_from to 1 and y =
    // 4 records {1, 4}.
    for (int y = 0; y <= h; ++y) {
        bool opaque = y < h;
        for (int x = 0; opaque && x < w; ++x) {
            std::uint32_t pixel = 0;
            // An ARGB32 pixel is a 32-bit number in the machine's byte order with alpha in its top
            // eight bits. Copying it out whole makes the shift below right on either byte order.
            std::memcpy(&pixel, data + y * stride + x * 4, 4);
            opaque = (pixel >> 24) == 0xFF;
        }
        if (opaque) {
            continue;
        }
        // Strictly longer, so the upper of two equal runs wins and a picture with no opaque row
        // keeps the empty {0, 0}.
        if (y - run_from > longest.second - longest.first) {
            longest = {run_from, y};
        }
        run_from = y + 1;
    }
    return longest;
}

// Repeats the sprite's border pixels into its padding, so filtering at the edge of a tiling
// strip never blends in a neighbour or transparent black.
void extrude(cairo_surface_t* atlas, const Placement& p, int padding) {
    // The packing must have left padding pixels free on all four sides, because the writes below
    // reach that far beyond the placement without a bounds check. The flush lets cairo finish
    // pending drawing before the bytes are touched directly.
    cairo_surface_flush(atlas);
    unsigned char* data = cairo_image_surface_get_data(atlas);
    const int stride = cairo_image_surface_get_stride(atlas);
    auto pixel = [&](int x, int y) { return data + y * stride + x * 4; };
    for (int y = p.y; y < p.y + p.h; ++y) {
        for (int k = 1; k <= padding; ++k) {
            std::memcpy(pixel(p.x - k, y), pixel(p.x, y), 4);
            std::memcpy(pixel(p.x + p.w - 1 + k, y), pixel(p.x + p.w - 1, y), 4);
        }
    }
    // Each copied row includes the side padding filled just above, so the corners get the corner
    // pixels' colour; with the two loops swapped they would not. A sprite 10 wide with padding 2
    // copies 14 pixels, 56 bytes.
    const auto row_bytes = static_cast<std::size_t>((p.w + 2 * padding) * 4);
    for (int k = 1; k <= padding; ++k) {
        std::memcpy(pixel(p.x - padding, p.y - k), pixel(p.x - padding, p.y), row_bytes);
        std::memcpy(pixel(p.x - padding, p.y + p.h - 1 + k), pixel(p.x - padding, p.y + p.h - 1),
                    row_bytes);
    }
    // The bytes changed behind cairo's back, so it must be told before it reads the surface again
    // for the PNG.
    cairo_surface_mark_dirty(atlas);
}

std::vector<std::string> write_atlases(const Packing& packing,
                                       const std::map<std::string, Surface>& pictures,
                                       const fs::path& out) {
    std::vector<std::string> files;
    for (std::size_t i = 0; i < packing.atlases.size(); ++i) {
        const AtlasSize size = packing.atlases[i];
        Surface atlas = new_surface(size.w, size.h);
        {
            Context cr(cairo_create(atlas.get()));
            // Copies colour and alpha as they are instead of blending them over the page. The
            // rectangle below confines this to the sprite's own area.
            cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
            for (const Placement& p : packing.placements) {
                if (p.atlas != static_cast<int>(i)) {
                    continue;
                }
                cairo_set_source_surface(cr.get(), pictures.at(p.name).get(), p.x, p.y);
                cairo_rectangle(cr.get(), p.x, p.y, p.w, p.h);
                cairo_fill(cr.get());
            }
            // Checked inside the block, while the context exists; the block then ends it before
            // extrude writes to the pixels directly.
            check(cr.get(), "composing atlas " + std::to_string(i));
        }
        for (const Placement& p : packing.placements) {
            if (p.atlas == static_cast<int>(i)) {
                extrude(atlas.get(), p, kAtlasPadding);
            }
        }
        // File names are collected in page order, so a placement's atlas number is also the index
        // of its file in the manifest's "atlases".
        files.push_back("atlas" + std::to_string(i) + ".png");
        write_png(atlas.get(), out / files.back());
    }
    return files;
}

std::map<std::string, std::string> write_sounds(const Catalogue& catalogue, const fs::path& out) {
    fs::create_directories(out / "sounds");
    std::map<std::string, std::string> files;
    for (const auto& [name, sound] : catalogue.sounds()) {
        Samples samples = sound.synth();
        // An empty sound stops the run before mastering or writing it. Sounds written earlier stay
        // on disk, but the manifest has not been touched yet.
        if (samples.empty()) {
            throw std::runtime_error("sound '" + name + "' is empty");
        }
        master(samples);
        // The path is kept relative to the output folder, as the manifest lists it; only the write
        // below joins it to out.
        files[name] = "sounds/" + name + ".wav";
        write_wav(out / files[name], samples);
    }
    return files;
}

nlohmann::json manifest(const Catalogue& catalogue, const std::map<std::string, SpriteDef>& sprites,
                        const std::map<std::string, Surface>& pictures, const Packing& packing,
                        const std::vector<std::string>& atlas_files,
                        const std::map<std::string, std::string>& sound_files) {
    nlohmann::json m;
    m["version"] = 1;
    m["pixels_per_unit"] = kPixelsPerUnit;
    // Cairo holds its pixels premultiplied by alpha, but its PNG writer divides the alpha out
    // again, so this describes the files and not the surfaces in memory.
    m["alpha"] = "straight";
    m["padding"] = kAtlasPadding;
    m["pivot_from"] = "left-bottom fractions of w and h";
    m["anchors_from"] = "left-top pixels";
    m["atlases"] = atlas_files;
    // One entry per atlas: the pages of a group are shown together and may be loaded together.
    nlohmann::json groups = nlohmann::json::array();
    // Follows the order of packing.atlases, as atlas_files does, so entry i of both lists
    // describes the same page.
    for (const AtlasSize& atlas : packing.atlases) {
        groups.push_back(atlas.group);
    }
    m["atlas_groups"] = groups;
    nlohmann::json out_sprites = nlohmann::json::object();
    for (const Placement& p : packing.placements) {
        const SpriteDef& def = sprites.at(p.name);
        nlohmann::json s = {{"atlas", p.atlas}, {"x", p.x}, {"y", p.y},
                            {"w", p.w},         {"h", p.h}, {"pivot", {def.pivot.x, def.pivot.y}}};
        // The key is left out when no row is fully opaque. Rows are counted from the picture's own
        // top, not from its place in the atlas, and the end is exclusive.
        if (const auto [from, to] = opaque_rows(pictures.at(p.name).get()); from < to) {
            s["opaque_rows"] = {from, to};
        }
        if (!def.anchors.empty()) {
            nlohmann::json anchors = nlohmann::json::object();
            // An anchor name may mark several points, so each name holds a list of [x, y] pairs,
            // even for a single point.
            for (const auto& [anchor, points] : def.anchors) {
                nlohmann::json list = nlohmann::json::array();
                for (const Point& pt : points) {
                    list.push_back({pt.x, pt.y});
                }
                anchors[anchor] = list;
            }
            s["anchors"] = anchors;
        }
        if (def.lines > 1) {
            s["lines"] = def.lines;
        }
        // The box is rounded down to whole pixels, so 240.7 becomes 240. Sprites without a box
        // width get no key.
        if (def.box_w > 0) {
            s["text_box"] = {std::floor(def.box_w), std::floor(def.box_h)};
        }
        out_sprites[p.name] = s;
    }
    m["sprites"] = out_sprites;
    nlohmann::json labels = nlohmann::json::object();
    for (const auto& [key, text] : catalogue.texts()) {
        // Each inner pair begins with a string, so the JSON library reads these braces as an
        // object with the keys "ja" and "en", not as nested arrays.
        labels[key] = {{"ja", "txt_" + key + "_ja"}, {"en", "txt_" + key + "_en"}};
    }
    m["labels"] = labels;
    // Texts that components hold word for word (an alert's lines) find their picture here.
    nlohmann::json exact = nlohmann::json::object();
    // Keyed by the wording itself, so if two entries share the same words the later assignment
    // wins, and a text that is alike in both languages points to its English picture.
    for (const auto& [key, text] : catalogue.texts()) {
        exact[text.ja] = "txt_" + key + "_ja";
        exact[text.en] = "txt_" + key + "_en";
    }
    m["texts"] = exact;
    // The string keeps the glyphs in catalogue order, while the map gives each one's full sprite
    // name with the prefix already added.
    std::string glyphs;
    nlohmann::json map = nlohmann::json::object();
    for (const GlyphDef& glyph : catalogue.glyphs()) {
        glyphs += glyph.glyph;
        map[glyph.glyph] = catalogue.digit_prefix() + glyph.sprite;
    }
    m["digits"] = {{"sprite_prefix", catalogue.digit_prefix()}, {"glyphs", glyphs}, {"map", map}};
    m["sounds"] = sound_files;
    return m;
}

// The temporary file lies beside the target, as in manifest.json.tmp, so the rename stays within
// one file system and a reader sees either the old text or the whole new one. A failed write
// throws before the rename and leaves the target alone.
void write_text_atomically(const fs::path& file, const std::string& text) {
    const fs::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing brings out errors that buffering would hide until the destructor, which cannot
        // report them. The block then closes the file before it is renamed.
        if (!out.flush()) {
            throw std::runtime_error("cannot write '" + temp.string() + "'");
        }
    }
    fs::rename(temp, file);
}

void label(cairo_t* cr, const Font& font, const std::string& text, double x, double y) {
    font.add_path(cr, text, x, y, 18);
    fill_plain(cr, palette::ink);
}

constexpr double kPreviewPxPerUnit = 72;  // the camera's 10 units on a 720 px window
// At 72 pixels per unit the preview shows about 17.78 by 10 units with the world's origin in the
// middle, so y runs from 5 at the top to -5 at the bottom.
constexpr double kPreviewW = 1280;
constexpr double kPreviewH = 720;

// The pointer leads into the preview's own item list, so that list must outlive the sorting and
// drawing.
struct Placed {
    const PreviewItem* item;
    double x, y;
};

// Draws a preview as the game's camera would show it: farther first, ties in listed order.
void draw_preview(cairo_t* cr, const PreviewDef& preview,
                  const std::map<std::string, SpriteDef>& sprites,
                  const std::map<std::string, Surface>& pictures) {
    auto world_size = [](const SpriteDef& def, double scale) {
        return Point{def.w * scale / kPixelsPerUnit, def.h * scale / kPixelsPerUnit};
    };
    std::vector<Placed> placed;
    // Only items without a parent are remembered here. Several attached items in a row can
    // therefore share one parent, but an attached item cannot carry others itself.
    const PreviewItem* parent_item = nullptr;
    for (const PreviewItem& item : preview.items) {
        if (!sprites.contains(item.sprite)) {
            throw std::invalid_argument("preview '" + preview.name + "' uses unknown sprite '" +
                                        item.sprite + "'");
        }
        if (item.parent.empty()) {
            placed.push_back({&item, item.x, item.y});
            parent_item = &item;
            continue;
        }
        const auto found = sprites.find(item.parent);
        if (parent_item == nullptr || found == sprites.end() ||
            parent_item->sprite != item.parent) {
            throw std::invalid_argument("preview '" + preview.name + "' attaches '" + item.sprite +
                                        "' to '" + item.parent + "', which is not the item before");
        }
        const SpriteDef& parent = found->second;
        const auto anchors = parent.anchors.find(item.sprite);
        // A parent with no anchors under the child's sprite name is not an error: the child is
        // simply not drawn. Otherwise it is placed once for each point listed.
        if (anchors == parent.anchors.end()) {
            continue;
        }
        const Point size = world_size(parent, parent_item->scale);
        // The parent's left-top corner in world units, where y grows upwards, while anchors count
        // pixels downwards from that corner. A 400x200 parent at scale 1 with pivot (0.5, 0) at
        // the origin has left = -2 and top = 2, so its anchor (100, 150) lies at (-1, 0.5).
        const double left = parent_item->x - size.x * parent.pivot.x;
        const double top = parent_item->y + size.y * (1 - parent.pivot.y);
        for (const Point& a : anchors->second) {
            const SpriteDef& child = sprites.at(item.sprite);
            const Point child_size = world_size(child, item.scale);
            // The anchor marks the child's pivot.
            const double cx = left + a.x * parent_item->scale / kPixelsPerUnit;
            const double cy = top - a.y * parent_item->scale / kPixelsPerUnit;
            placed.push_back({&item, cx + child_size.x * (0.5 - child.pivot.x),
                              cy + child_size.y * (0.5 - child.pivot.y)});
        }
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.item->z > b.item->z; });
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kPreviewW, kPreviewH);
    cairo_clip(cr);
    for (const Placed& p : placed) {
        const SpriteDef& def = sprites.at(p.item->sprite);
        const Point size = world_size(def, p.item->scale);
        const double left = p.x - size.x * def.pivot.x;
        const double top = p.y + size.y * (1 - def.pivot.y);
        cairo_save(cr);
        // Moves the origin from the middle of the view to its left-top corner and turns y
        // downwards. A corner at (-2, 2) lands on (496, 216).
        cairo_translate(cr, (left + kPreviewW / kPreviewPxPerUnit / 2) * kPreviewPxPerUnit,
                        (5 - top) * kPreviewPxPerUnit);
        // Canvas pixels per picture pixel: an item at scale 1 is drawn at 72 / 100 = 0.72.
        const double s = p.item->scale / kPixelsPerUnit * kPreviewPxPerUnit;
        cairo_scale(cr, s, s);
        // Edge pixels repeat, as the atlas padding makes them for the game, and pieces overlap
        // by a hair so that abutting strips show no hairline.
        cairo_set_source_surface(cr, pictures.at(def.name).get(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        // Half a canvas pixel expressed in picture pixels, about 0.69 at s = 0.72, so the overlap
        // looks the same at every scale. The rectangle reaches outside the picture, where the pad
        // setting supplies the colour.
        const double hair = 0.5 / s;
        cairo_rectangle(cr, -hair, -hair, def.w + 2 * hair, def.h + 2 * hair);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// The page after the first of a contact sheet: "sheet.png", "sheet_2.png", ...
fs::path sheet_page(const fs::path& file, int page) {
    if (page == 0) {
        return file;
    }
    // Only the file name changes; the folder and extension stay. Pages count from 0 inside the
    // code but from 1 in the names.
    fs::path named = file;
    named.replace_filename(file.stem().string() + "_" + std::to_string(page + 1) +
                           file.extension().string());
    return named;
}

// Every sprite on a sheet, scaled to fit a cell, on a checkerboard so that transparency shows;
// the previews come first. A sheet taller than a picture may be goes on over further pages.
void write_contact_sheet(const Catalogue& catalogue,
                         const std::map<std::string, SpriteDef>& sprites,
                         const std::map<std::string, Surface>& pictures, const Font& font,
                         const fs::path& file) {
    constexpr double kSheetW = 2400;
    constexpr double kPageMaxH = 20000;
    constexpr double kMaxW = 1180;
    constexpr double kMaxH = 300;
    constexpr double kGap = 16;
    constexpr double kLabelH = 26;
    // Names and pictures are borrowed from the pictures map, whose entries stay put while the
    // sheet is laid out and drawn. Here w and h are the scaled size, and x and y count from the
    // corner of the cell's own page.
    struct Cell {
        const std::string* name;
        cairo_surface_t* picture;
        double x, y, scale, w, h;
        int page;
    };
    std::vector<Cell> cells;
    std::vector<double> page_heights;
    int page = 0;
    double x = kGap;
    // Leaves room above the sprites of the first page for the previews and their labels: two of
    // them give 16 + 2 * (720 + 26 + 16) = 1540. The drawing loop below must advance by the same
    // step.
    double y =
        kGap + static_cast<double>(catalogue.previews().size()) * (kPreviewH + kLabelH + kGap);
    double row_h = 0;
    for (const auto& [name, picture] : pictures) {
        const double w = cairo_image_surface_get_width(picture.get());
        const double h = cairo_image_surface_get_height(picture.get());
        // Shrinks but never enlarges: a 2360x300 picture gets min(1, 0.5, 1) = 0.5 and takes
        // 1180x150.
        const double scale = std::min({1.0, kMaxW / w, kMaxH / h});
        // A narrow picture still reserves 150 pixels, which gives its label some room; the picture
        // itself keeps its scaled width.
        const double cell_w = std::max(w * scale, 150.0);
        // The first cell of a row always fits, as 16 + 1180 + 16 is 1212. A second one of full
        // width does not, since 1212 + 1180 + 16 = 2408 exceeds 2400.
        if (x + cell_w + kGap > kSheetW) {
            x = kGap;
            y += row_h + kGap;
            row_h = 0;
        }
        if (y + h * scale + kLabelH + kGap > kPageMaxH) {
            page_heights.push_back(y);
            ++page;
            x = kGap;
            y = kGap;
            row_h = 0;
        }
        cells.push_back({&name, picture.get(), x, y, scale, w * scale, h * scale, page});
        x += cell_w + kGap;
        row_h = std::max(row_h, h * scale + kLabelH);
    }
    // Closes the page still open, so there is one height per page. Without any sprite this still
    // yields a single page that holds the previews.
    page_heights.push_back(y + row_h + kGap);
    for (int p = 0; p < static_cast<int>(page_heights.size()); ++p) {
        const int sheet_h = static_cast<int>(std::ceil(page_heights[static_cast<std::size_t>(p)]));
        // Each page's surface is freed before the next one is made, which matters at this size:
        // 2400 by 20000 pixels take 192 million bytes.
        Surface sheet = new_surface(static_cast<int>(kSheetW), sheet_h);
        Context cr(cairo_create(sheet.get()));
        set_colour(cr.get(), Rgb{0.93, 0.93, 0.95});
        cairo_paint(cr.get());
        if (p == 0) {
            double preview_y = kGap;
            for (const auto& [name, preview] : catalogue.previews()) {
                cairo_save(cr.get());
                cairo_translate(cr.get(), kGap, preview_y);
                draw_preview(cr.get(), preview, sprites, pictures);
                cairo_restore(cr.get());
                label(cr.get(), font, "preview: " + name, kGap, preview_y + kPreviewH + 19);
                preview_y += kPreviewH + kLabelH + kGap;
            }
        }
        for (const Cell& c : cells) {
            if (c.page != p) {
                continue;
            }
            cairo_save(cr.get());
            // Cuts off the checkerboard squares that run over the edge. In a cell 100 wide the
            // last column starts at 96 and would reach 108. The clip also bounds the paint call
            // below.
            cairo_rectangle(cr.get(), c.x, c.y, c.w, c.h);
            cairo_clip(cr.get());
            for (double cy = 0; cy < c.h; cy += 12) {
                for (double cx = 0; cx < c.w; cx += 12) {
                    const bool dark =
                        (static_cast<int>(cx / 12) + static_cast<int>(cy / 12)) % 2 == 0;
                    set_colour(cr.get(), dark ? Rgb{0.80, 0.80, 0.84} : Rgb{0.98, 0.98, 1.0});
                    cairo_rectangle(cr.get(), c.x + cx, c.y + cy, 12, 12);
                    cairo_fill(cr.get());
                }
            }
            cairo_translate(cr.get(), c.x, c.y);
            cairo_scale(cr.get(), c.scale, c.scale);
            cairo_set_source_surface(cr.get(), c.picture, 0, 0);
            cairo_paint(cr.get());
            cairo_restore(cr.get());
            // The label lies below the picture, outside the clip, so it has to follow the restore,
            // which also brings back the unscaled text size.
            label(cr.get(), font, *c.name, c.x, c.y + c.h + 19);
        }
        check(cr.get(), "drawing the contact sheet");
        write_png(sheet.get(), sheet_page(file, p));
    }
}

}  // namespace

void generate(const Catalogue& catalogue, const Options& options) {
    const Font font(options.font);
    const std::map<std::string, SpriteDef> sprites = all_sprites(catalogue, font);

    std::map<std::string, Surface> pictures;
    std::vector<PackItem> items;
    for (const auto& [name, def] : sprites) {
        // Rendered once and kept until the end: the atlases, the manifest's opaque rows and the
        // contact sheet all read these pictures.
        pictures.emplace(name, render(def));
        items.push_back({name, def.w, def.h});
    }
    const Packing packing = pack_shelves(std::move(items), kAtlasMaxSide, kAtlasPadding,
                                         kAtlasPagePixels, kTextPagePixels);

    // Comes before write_atlases, which puts its pages straight into this folder and does not
    // create it.
    fs::create_directories(options.out);
    const std::vector<std::string> atlas_files = write_atlases(packing, pictures, options.out);
    const std::map<std::string, std::string> sound_files = write_sounds(catalogue, options.out);
    // No folder is made for the contact sheet, so its path must lie in one that exists by now.
    if (options.contact_sheet) {
        write_contact_sheet(catalogue, sprites, pictures, font, *options.contact_sheet);
    }
    // The window icon is a file of its own: it is not packed into an atlas and the manifest does
    // not list it.
    write_window_icon(catalogue, options.out / "window_icon.png");
    const nlohmann::json m =
        manifest(catalogue, sprites, pictures, packing, atlas_files, sound_files);
    // Last on purpose: by now each atlas and sound the manifest names has been written.
    write_text_atomically(options.out / "manifest.json", m.dump(2) + "\n");
}

}  // namespace assetgen
