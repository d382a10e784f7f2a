/*
 * Turns UTF-8 text into sprites by tracing font outlines as cairo paths. Font::add_path decodes
 * the string and feeds each glyph through the sink callbacks; it serves both for measuring and for
 * painting. The sprite builders first measure on a scratch surface to fix the size and the
 * baseline, then store a draw function that calls paint_text later. Those functions hold the Font
 * by reference, so it must outlive every sprite made from it.
 */
#include "text_kit.h"

#include <algorithm>
#include <cctype>

#include FT_OUTLINE_H

#include <cmath>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

// The lead byte tells how many continuation bytes follow, and each of those adds six bits. The
// bytes C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9. Malformed lead bytes, missing bytes and wrong
// continuation bytes throw.
std::vector<char32_t> decode_utf8(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1Fu;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0Fu;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07u;
            extra = 3;
        } else {
            throw std::invalid_argument("text is not UTF-8: '" + text + "'");
        }
        // The last byte of the sequence must still lie inside the string, otherwise the loop below
        // would read past its end.
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            throw std::invalid_argument("text is not UTF-8: '" + text + "'");
        }
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                throw std::invalid_argument("text is not UTF-8: '" + text + "'");
            }
            cp = (cp << 6) | (next & 0x3Fu);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Carries the pen position and scale through FreeType's untyped user pointer. Font units grow
// upwards and cairo's y grows downwards, hence the minus in py.
struct OutlineSink {
    cairo_t* cr;
    double x;
    double y;
    double scale;
    double px(const FT_Vector* v) const { return x + static_cast<double>(v->x) * scale; }
    double py(const FT_Vector* v) const { return y - static_cast<double>(v->y) * scale; }
};

// FreeType calls this at the start of each contour, so it first closes the one before. For a
// glyph's first contour there is no current point and the close does nothing. Returning 0 tells
// FreeType to go on.
int sink_move(const FT_Vector* to, void* user) {
    const auto* s = static_cast<OutlineSink*>(user);
    cairo_close_path(s->cr);
    cairo_move_to(s->cr, s->px(to), s->py(to));
    return 0;
}

int sink_line(const FT_Vector* to, void* user) {
    const auto* s = static_cast<OutlineSink*>(user);
    cairo_line_to(s->cr, s->px(to), s->py(to));
    return 0;
}

// Cairo has no quadratic segments; raise them to cubics.
int sink_conic(const FT_Vector* control, const FT_Vector* to, void* user) {
    const auto* s = static_cast<OutlineSink*>(user);
    double x0 = 0;
    double y0 = 0;
    // FreeType passes only the control and end points; the start of the curve is wherever the path
    // stands now.
    cairo_get_current_point(s->cr, &x0, &y0);
    const double cx = s->px(control);
    const double cy = s->py(control);
    const double x3 = s->px(to);
    const double y3 = s->py(to);
    // Each cubic control point lies two thirds of the way from an end to the quadratic control. On
    // one axis, 0, 30 and 60 give controls at 20 and 40.
    cairo_curve_to(s->cr, x0 + 2.0 / 3.0 * (cx - x0), y0 + 2.0 / 3.0 * (cy - y0),
                   x3 + 2.0 / 3.0 * (cx - x3), y3 + 2.0 / 3.0 * (cy - y3), x3, y3);
    return 0;
}

int sink_cubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    const auto* s = static_cast<OutlineSink*>(user);
    cairo_curve_to(s->cr, s->px(c1), s->py(c1), s->px(c2), s->py(c2), s->px(to), s->py(to));
    return 0;
}

// This is the visible width outside the letter. paint_text strokes at twice this, and the fill
// then covers the inner half. A 100 px text gets 14; below about 21 px the minimum of 3 applies.
double outline_width(double size_px) {
    return std::max(3.0, size_px * 0.14);
}

void paint_text(cairo_t* cr, const Font& font, const std::string& utf8, double x, double baseline,
                double size_px, const TextStyle& style, double top, double bottom) {
    const double line = outline_width(size_px);
    // A soft drop shadow first, then the thick outline, then the bright fill on top of it.
    cairo_save(cr);
    // Only the shadow is shifted down; the save and restore around it keep the offset from
    // reaching the real text.
    cairo_translate(cr, 0, line * 0.45);
    font.add_path(cr, utf8, x, baseline, size_px);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.15, 0.28);
    cairo_set_line_width(cr, line * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);

    // The shadow's stroke used up the path, so it is traced again. This time the stroke preserves
    // it, and the fill reuses the same path.
    font.add_path(cr, utf8, x, baseline, size_px);
    cairo_set_source_rgb(cr, style.outline.r, style.outline.g, style.outline.b);
    cairo_set_line_width(cr, line * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(gradient, 0, style.fill.r, style.fill.g, style.fill.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, style.fill_bottom.r, style.fill_bottom.g,
                                     style.fill_bottom.b);
    cairo_set_source(cr, gradient);
    // With the winding rule, overlapping contours that run the same way stay solid instead of
    // cutting holes in each other.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    // The context keeps its own reference to the pattern, so this one can be dropped.
    cairo_pattern_destroy(gradient);
}

}  // namespace

Font::Font(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("cannot start FreeType");
    }
    // The library is handed to its owner before anything else can throw, so a failure further down
    // still releases it. The face is treated the same way.
    library_.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library_.get(), file.c_str(), 0, &face) != 0) {
        throw std::runtime_error("cannot read font '" + file.string() + "'");
    }
    face_.reset(face);
    if (!FT_IS_SCALABLE(face_.get())) {
        throw std::runtime_error("font '" + file.string() + "' has no outlines");
    }
}

// Appends the glyphs to the current path without painting and returns the total advance, with no
// kerning. Though const, it overwrites the glyph slot of the face, so one Font must not be used by
// two threads at once.
double Font::add_path(cairo_t* cr, const std::string& utf8, double x, double y,
                      double size_px) const {
    FT_Face face = face_.get();
    const double scale = size_px / static_cast<double>(face->units_per_EM);
    FT_Outline_Funcs funcs{};
    funcs.move_to = sink_move;
    funcs.line_to = sink_line;
    funcs.conic_to = sink_conic;
    funcs.cubic_to = sink_cubic;
    double pen = x;
    for (char32_t cp : decode_utf8(utf8)) {
        // Index 0 means the font lacks the character; throwing here keeps placeholder boxes out of
        // the images.
        const FT_UInt index = FT_Get_Char_Index(face, cp);
        if (index == 0) {
            throw std::runtime_error("the font has no glyph for U+" +
                                     std::to_string(static_cast<unsigned long>(cp)) + " in '" +
                                     utf8 + "'");
        }
        // Unscaled loading gives outlines and advances in font units, so no pixel size has to be
        // set on the face. With 1000 units per em and size 50, scale is 0.05.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0 ||
            face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
            throw std::runtime_error("cannot load a glyph of '" + utf8 + "'");
        }
        OutlineSink sink{cr, pen, y, scale};
        // Drops the current point so that sink_move's first close cannot touch the glyph before.
        cairo_new_sub_path(cr);
        if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink) != 0) {
            throw std::runtime_error("cannot trace a glyph of '" + utf8 + "'");
        }
        // Closes the last contour, which no later sink_move would do. A space has no contours and
        // merely moves the pen.
        cairo_close_path(cr);
        pen += static_cast<double>(face->glyph->advance.x) * scale;
    }
    return pen - x;
}

double Font::ascent(double size_px) const {
    return static_cast<double>(face_->ascender) * size_px /
           static_cast<double>(face_->units_per_EM);
}

double Font::descent(double size_px) const {
    // FreeType gives the descender as a negative number for fonts that reach below the baseline,
    // so the sign is turned to yield a distance.
    return -static_cast<double>(face_->descender) * size_px /
           static_cast<double>(face_->units_per_EM);
}

namespace {

struct InkBox {
    double x0, y0, x1, y1;
};

// Path extents do not depend on the surface size, so one pixel is enough. The box is relative to
// the start of the baseline, leaves out stroke width, and is all zeros for text without ink.
InkBox measure(const Font& font, const std::string& utf8, double size_px) {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    font.add_path(cr, utf8, 0, 0, size_px);
    InkBox box{};
    cairo_path_extents(cr, &box.x0, &box.y0, &box.x1, &box.y1);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return box;
}

}  // namespace

SpriteDef text_sprite(const Font& font, std::string name, const std::string& utf8, double size_px,
                      const TextStyle& style) {
    const InkBox ink = measure(font, utf8, size_px);
    // The outline reaches one width out and the shadow drops 0.45 further, so 1.6 widths cover
    // both. At size 100 that is 22.4, rounded up to 23, plus 2, giving 25.
    const double margin = std::ceil(outline_width(size_px) * 1.6) + 2;
    const int w = static_cast<int>(std::ceil(ink.x1 - ink.x0 + 2 * margin));
    const int h = static_cast<int>(std::ceil(ink.y1 - ink.y0 + 2 * margin));
    const double x = margin - ink.x0;
    const double baseline = margin - ink.y0;
    SpriteDef def{std::move(name), w, h, nullptr};
    def.draw = [&font, utf8, x, baseline, size_px, style, ink](cairo_t* cr) {
        paint_text(cr, font, utf8, x, baseline, size_px, style, baseline + ink.y0,
                   baseline + ink.y1);
    };
    return def;
}

// Sizes the image by advance, ascent and descent instead of by ink, so glyphs of one font and size
// share the same height and baseline and can be set side by side.
SpriteDef glyph_sprite(const Font& font, std::string name, const std::string& utf8, double size_px,
                       const TextStyle& style) {
    const double margin = std::ceil(outline_width(size_px) * 1.2);
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* probe = cairo_create(scratch);
    const double advance = font.add_path(probe, utf8, 0, 0, size_px);
    cairo_destroy(probe);
    cairo_surface_destroy(scratch);
    const double ascent = font.ascent(size_px);
    const double descent = font.descent(size_px);
    const int w = static_cast<int>(std::ceil(advance + 2 * margin));
    const int h = static_cast<int>(std::ceil(ascent + descent + 2 * margin));
    const double baseline = margin + ascent;
    SpriteDef def{std::move(name), w, h, nullptr};
    def.draw = [&font, utf8, margin, baseline, size_px, style, ascent](cairo_t* cr) {
        // The gradient covers the lower three quarters of the ascent, whatever the glyph's own
        // shape, so colours line up between neighbours.
        paint_text(cr, font, utf8, margin, baseline, size_px, style, baseline - ascent * 0.75,
                   baseline);
    };
    return def;
}

namespace {

// Finds the breaks in a lower-case copy but cuts from the original, so letters keep their case.
// The copy has the same length, so offsets match. "a<BR>b" gives "a" and "b", and text without a
// break gives one line.
std::vector<std::string> split_lines(const std::string& utf8) {
    std::vector<std::string> lines;
    std::string lower = utf8;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t from = 0;
    for (std::size_t at = lower.find("<br>"); at != std::string::npos;
         at = lower.find("<br>", from)) {
        lines.push_back(utf8.substr(from, at - from));
        from = at + 4;
    }
    lines.push_back(utf8.substr(from));
    return lines;
}

}  // namespace

SpriteDef text_block_sprite(const Font& font, std::string name, const std::string& utf8,
                            double size_px, const TextStyle& style) {
    const std::vector<std::string> texts = split_lines(utf8);
    if (texts.size() == 1) {
        return text_sprite(font, std::move(name), utf8, size_px, style);
    }
    std::vector<SpriteDef> lines;
    int width = 0;
    int height = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        lines.push_back(
            text_sprite(font, name + "#" + std::to_string(i), texts[i], size_px, style));
        // The block is as wide as its widest line and as tall as all lines together. An empty line
        // still takes up two margins, so a double break leaves a gap.
        width = std::max(width, lines.back().w);
        height += lines.back().h;
    }
    SpriteDef block;
    block.name = std::move(name);
    block.w = width;
    block.h = height;
    block.draw = [lines, width](cairo_t* cr) {
        double y = 0;
        for (const SpriteDef& line : lines) {
            cairo_save(cr);
            // Rounding down keeps each line on whole pixels: a 100 px line in a 201 px block
            // starts at 50, not 50.5.
            cairo_translate(cr, std::floor((width - line.w) / 2.0), y);
            line.draw(cr);
            cairo_restore(cr);
            y += line.h;
        }
    };
    return block;
}

}  // namespace assetgen
