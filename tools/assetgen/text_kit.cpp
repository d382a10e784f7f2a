/*
 * Turns strings into sprites by tracing FreeType glyph outlines as Cairo paths and painting each
 * with a shadow, an outline and a gradient fill. A sprite is measured first, which fixes its size,
 * and painted later, when its draw function runs, so the Font must outlive every SpriteDef made
 * from it. Blocks of text stack one sprite for each line. Fitted text tries line counts and sizes
 * until the whole picture is inside its box, passing its chosen lines on as a string with <br>
 * between them.
 */
#include "text_kit.h"

#include <algorithm>
#include <cctype>

#include FT_OUTLINE_H

#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "generator.h"

namespace assetgen {

namespace {

// The lead byte gives the number of bytes that follow and the top bits of the code point; each
// following byte adds six more. For the bytes C3 A9 the lead leaves 3 with one to follow, and 3 <<
// 6 | 0x29 gives 0xE9. Malformed lead or following bytes throw instead of being skipped.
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
        // The last byte of the sequence has index i + extra, so this catches text cut off in the
        // middle of a character before the loop reads past the end.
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

// Where and how large the current glyph is drawn. Font units count upwards from the baseline while
// Cairo's y grows downwards, so py subtracts where px adds.
struct OutlineSink {
    cairo_t* cr;
    double x;
    double y;
    double scale;
    double px(const FT_Vector* v) const { return x + static_cast<double>(v->x) * scale; }
    double py(const FT_Vector* v) const { return y - static_cast<double>(v->y) * scale; }
};

int sink_move(const FT_Vector* to, void* user) {
    const auto* s = static_cast<OutlineSink*>(user);
    // Closes the contour before this one, so that its ends meet in a join when stroked. For a
    // glyph's first contour there is no current point, thanks to cairo_new_sub_path in add_path,
    // and the call does nothing.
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
    // The curve starts at the path's current point, which FreeType does not pass in. Each cubic
    // control lies two thirds of the way from an end to the quadratic control: with ends 0 and 6
    // and control 3, they fall at 2 and 4.
    cairo_get_current_point(s->cr, &x0, &y0);
    const double cx = s->px(control);
    const double cy = s->py(control);
    const double x3 = s->px(to);
    const double y3 = s->py(to);
    cairo_curve_to(s->cr, x0 + 2.0 / 3.0 * (cx - x0), y0 + 2.0 / 3.0 * (cy - y0),
                   x3 + 2.0 / 3.0 * (cx - x3), y3 + 2.0 / 3.0 * (cy - y3), x3, y3);
    return 0;
}

int sink_cubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    const auto* s = static_cast<OutlineSink*>(user);
    cairo_curve_to(s->cr, s->px(c1), s->py(c1), s->px(c2), s->py(c2), s->px(to), s->py(to));
    return 0;
}

// The width that shows outside the letters. Sizes under about 21 px get the minimum of 3; a size
// of 100 gives 14. The sprite margins are worked out from the same value, so a change here resizes
// the pictures too.
double outline_width(double size_px) {
    return std::max(3.0, size_px * 0.14);
}

// `top` and `bottom` are the heights where the fill gradient starts and ends. The path on cr must
// be empty on entry, as add_path only appends to it.
void paint_text(cairo_t* cr, const Font& font, const std::string& utf8, double x, double baseline,
                double size_px, const TextStyle& style, double top, double bottom) {
    const double line = outline_width(size_px);
    // A soft drop shadow first, then the thick outline, then the bright fill on top of it.
    cairo_save(cr);
    cairo_translate(cr, 0, line * 0.45);
    font.add_path(cr, utf8, x, baseline, size_px);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.15, 0.28);
    // A stroke is centred on the path, so twice the width leaves `line` outside the letter; the
    // fill later covers the inner half.
    cairo_set_line_width(cr, line * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);

    // The shadow's stroke used up the path, so it is traced again, now without the shift. The
    // stroke below keeps it for the fill.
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
    // With the winding rule, overlapping contours that run the same way stay solid, where even-odd
    // would cut holes in them.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

}  // namespace

Font::Font(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("cannot start FreeType");
    }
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

// Appends the text to the current path, with y as the baseline, and returns how far the pen moved.
// That is the sum of the glyphs' own advances, without kerning, and can differ from the width of
// the ink. A failure throws with the earlier glyphs already on the path.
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
        const FT_UInt index = FT_Get_Char_Index(face, cp);
        if (index == 0) {
            throw std::runtime_error("the font has no glyph for U+" +
                                     std::to_string(static_cast<unsigned long>(cp)) + " in '" +
                                     utf8 + "'");
        }
        // Unscaled loading keeps both the outline and the advance in font units, which is what
        // `scale` expects. The next load reuses the same glyph slot, so each outline has to be
        // traced before the loop moves on.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0 ||
            face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
            throw std::runtime_error("cannot load a glyph of '" + utf8 + "'");
        }
        OutlineSink sink{cr, pen, y, scale};
        cairo_new_sub_path(cr);
        if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink) != 0) {
            throw std::runtime_error("cannot trace a glyph of '" + utf8 + "'");
        }
        cairo_close_path(cr);
        pen += static_cast<double>(face->glyph->advance.x) * scale;
    }
    return pen - x;
}

double Font::ascent(double size_px) const {
    return static_cast<double>(face_->ascender) * size_px /
           static_cast<double>(face_->units_per_EM);
}

// FreeType gives the descender as a negative number when it lies below the baseline; the sign is
// turned so that callers can add it to the ascent.
double Font::descent(double size_px) const {
    return -static_cast<double>(face_->descender) * size_px /
           static_cast<double>(face_->units_per_EM);
}

namespace {

struct InkBox {
    double x0, y0, x1, y1;
};

// Finds the bounds of the bare letters, with the pen starting at 0, 0, so y0 is negative for ink
// above the baseline. Path extents ignore the surface's size, so one pixel is enough. Text without
// ink, such as a space, gives a box of zeros.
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
    // Room for the outline and the shadow: the shadow reaches 1.45 outline widths down, its shift
    // of 0.45 plus its own stroke. At 100 px the outline is 14, so the margin is 23 + 2 = 25.
    const double margin = std::ceil(outline_width(size_px) * 1.6) + 2;
    const int w = static_cast<int>(std::ceil(ink.x1 - ink.x0 + 2 * margin));
    const int h = static_cast<int>(std::ceil(ink.y1 - ink.y0 + 2 * margin));
    // Shifts the ink so that its left and top edges land exactly on the margin, even where a
    // letter starts left of the pen.
    const double x = margin - ink.x0;
    const double baseline = margin - ink.y0;
    SpriteDef def{std::move(name), w, h, nullptr};
    // The font is held by reference and the rest by value, so the sprite can be drawn after the
    // caller's string and style are gone.
    def.draw = [&font, utf8, x, baseline, size_px, style, ink](cairo_t* cr) {
        paint_text(cr, font, utf8, x, baseline, size_px, style, baseline + ink.y0,
                   baseline + ink.y1);
    };
    return def;
}

// Sized by the advance and the font's ascent and descent, not by the ink, so all sprites of one
// font and size share a height and a baseline and can be set side by side. The gradient also spans
// a fixed range, which gives a low glyph the same colours at the same height as a tall one.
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
        paint_text(cr, font, utf8, margin, baseline, size_px, style, baseline - ascent * 0.75,
                   baseline);
    };
    return def;
}

namespace {

// Finds the tag in any letter case. The lowered copy is only searched: it is changed byte by byte,
// so its offsets also hold in the original, from which the pieces are cut. There is always at
// least one piece, and a tag at the end gives an empty last one.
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
        width = std::max(width, lines.back().w);
        height += lines.back().h;
    }
    SpriteDef block;
    // `name` is moved only now, as the loop above builds the lines' names from it.
    block.name = std::move(name);
    block.w = width;
    block.h = height;
    block.draw = [lines, width](cairo_t* cr) {
        double y = 0;
        for (const SpriteDef& line : lines) {
            cairo_save(cr);
            cairo_translate(cr, std::floor((width - line.w) / 2.0), y);
            line.draw(cr);
            cairo_restore(cr);
            y += line.h;
        }
    };
    return block;
}

}  // namespace assetgen

namespace assetgen {

namespace {

// Where a line may end: (end of this line, start of the next), as byte offsets.
struct Break {
    // The two differ by the length of the space that is dropped at the break, and are equal after
    // a mark, where nothing is dropped. In "A B" the break is {1, 2}.
    std::size_t end;
    std::size_t next;
};

// Spaces (ASCII or ideographic) and the places after Japanese stops, commas and marks.
std::vector<Break> breaks_in(const std::string& utf8) {
    static const std::string kAfter[] = {"、", "。", "！", "？", "，"};
    std::vector<Break> out;
    for (std::size_t i = 0; i < utf8.size();) {
        if (utf8[i] == ' ') {
            out.push_back({i, i + 1});
            ++i;
            continue;
        }
        if (utf8.compare(i, 3, "\u3000") == 0) {
            out.push_back({i, i + 3});
            i += 3;
            continue;
        }
        bool marked = false;
        for (const std::string& mark : kAfter) {
            if (utf8.compare(i, mark.size(), mark) == 0) {
                i += mark.size();
                // Not at the very end, and not just before a space that breaks anyway.
                if (i < utf8.size() && utf8[i] != ' ') {
                    out.push_back({i, i});
                }
                marked = true;
                break;
            }
        }
        if (!marked) {
            // Stepping by single bytes is enough: in UTF-8 the bytes inside a character never look
            // like a space or the start of a mark.
            ++i;
        }
    }
    return out;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// One forced line of the text, and the width of any part of it at the font's size.
class Wrapper {
  public:
    // The breaks are read from text_, since `text` has been moved from by then. This relies on
    // text_ being declared before breaks_.
    Wrapper(const Font& font, std::string text, double size_px)
        : font_(font), text_(std::move(text)), size_(size_px), breaks_(breaks_in(text_)) {}

    // The fewest lines none of which is wider than `width`, or none when a word is wider.
    std::optional<std::vector<std::string>> wrap(double width) {
        std::vector<std::string> lines;
        std::size_t from = 0;
        while (true) {
            if (ink(from, text_.size()) <= width) {
                lines.push_back(trimmed(text_.substr(from)));
                return lines;
            }
            // The last break that keeps the line within the width.
            std::optional<Break> taken;
            // The breaks are in rising order, so the last match gives the longest line. Each match
            // ends beyond `from`, so every round moves forward and the outer loop ends.
            for (const Break& b : breaks_) {
                if (b.end > from && ink(from, b.end) <= width) {
                    taken = b;
                }
            }
            if (!taken) {
                return std::nullopt;
            }
            lines.push_back(trimmed(text_.substr(from, taken->end - from)));
            from = taken->next;
        }
    }

    // The widths a line can have: each candidate line's ink width.
    std::vector<double> widths() {
        std::vector<std::size_t> starts{0};
        std::vector<std::size_t> ends{text_.size()};
        for (const Break& b : breaks_) {
            starts.push_back(b.next);
            ends.push_back(b.end);
        }
        std::vector<double> out;
        for (std::size_t s : starts) {
            for (std::size_t e : ends) {
                if (e > s) {
                    out.push_back(ink(s, e));
                }
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }

  private:
    // Measures without spaces at the ends, as the line will be drawn, and without the outline.
    // Results are kept because on_lines asks for the same ranges again at each width and each
    // shrink; they stay valid as text_ and size_ do not change.
    double ink(std::size_t from, std::size_t to) {
        const auto key = std::make_pair(from, to);
        if (auto found = measured_.find(key); found != measured_.end()) {
            return found->second;
        }
        const std::string line = trimmed(text_.substr(from, to - from));
        double width = 0;
        if (!line.empty()) {
            cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
            cairo_t* cr = cairo_create(scratch);
            font_.add_path(cr, line, 0, 0, size_);
            InkBox box{};
            cairo_path_extents(cr, &box.x0, &box.y0, &box.x1, &box.y1);
            cairo_destroy(cr);
            cairo_surface_destroy(scratch);
            width = box.x1 - box.x0;
        }
        measured_.emplace(key, width);
        return width;
    }

    const Font& font_;
    std::string text_;
    double size_;
    std::vector<Break> breaks_;
    std::map<std::pair<std::size_t, std::size_t>, double> measured_;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += (out.empty() ? "" : "<br>") + line;
    }
    return out;
}

// The text on `count` lines with the narrowest widest line, keeping its own line breaks.
std::optional<std::vector<std::string>> on_lines(std::vector<Wrapper>& parts, std::size_t count) {
    // Each part takes at least one line, since forced breaks are never joined up.
    if (count < parts.size()) {
        return std::nullopt;
    }
    // The narrowest width at which the parts' lines add up to `count` or fewer.
    std::vector<double> widths;
    for (Wrapper& part : parts) {
        const std::vector<double> own = part.widths();
        widths.insert(widths.end(), own.begin(), own.end());
    }
    std::sort(widths.begin(), widths.end());
    // Widths rise, so the first that works is the narrowest. The result may have fewer lines than
    // `count`. Text that is empty throughout has no widths to try and ends in nullopt.
    for (double width : widths) {
        std::vector<std::string> lines;
        bool fits = true;
        for (Wrapper& part : parts) {
            auto wrapped = part.wrap(width);
            if (!wrapped) {
                fits = false;
                break;
            }
            lines.insert(lines.end(), wrapped->begin(), wrapped->end());
        }
        if (fits && lines.size() <= count) {
            return lines;
        }
    }
    return std::nullopt;
}

}  // namespace

SpriteDef fitted_text_sprite(const Font& font, std::string name, const std::string& utf8,
                             double size_px, const TextStyle& style, const TextBox& box) {
    if (box.width <= 0 || box.height <= 0) {
        return text_block_sprite(font, std::move(name), utf8, size_px, style);
    }
    // Measured once at full size. Shrinking scales all widths alike, so the same breaks serve
    // every size tried below.
    std::vector<Wrapper> parts;
    for (const std::string& line : split_lines(utf8)) {
        parts.emplace_back(font, line, size_px);
    }
    // Builds the picture and works out its room in pixels. `name` is copied, not moved, because
    // this runs once for each attempt.
    const auto set = [&](const std::vector<std::string>& lines, double size) {
        SpriteDef def = text_block_sprite(font, name, joined(lines), size, style);
        def.lines = static_cast<int>(lines.size());
        if (box.line_height > 0) {
            // A label draws each line `line_height` tall, whatever the picture's size.
            const double per_world = def.h / (box.line_height * def.lines);
            // Both sides grow with the picture, so its size cancels out. Two lines of 0.5 in a box
            // 0.95 high never fit: a picture 120 px high gives 120 px per unit and a room of only
            // 114.
            def.box_w = box.width * per_world;
            def.box_h = box.height * per_world;
        } else {
            // A picture shown at a smaller scale may have more pixels: a width of 3.6 at scale 0.8
            // gives room for 4.5 units.
            def.box_w = box.width * kPixelsPerUnit / box.scale;
            def.box_h = box.height * kPixelsPerUnit / box.scale;
        }
        return def;
    };
    const auto fits = [](const SpriteDef& def) { return def.w <= def.box_w && def.h <= def.box_h; };
    constexpr std::size_t kMostLines = 4;
    // A label scales its picture anyway: only the lines matter.
    const double first_shrink = box.line_height > 0 ? 1.0 : 0.85;
    const double last_shrink = box.line_height > 0 ? 1.0 : 0.5;
    std::optional<SpriteDef> smallest;
    const auto attempt = [&](std::size_t count, double shrink) -> std::optional<SpriteDef> {
        const auto lines = on_lines(parts, count);
        if (!lines) {
            return std::nullopt;
        }
        SpriteDef def = set(*lines, size_px * shrink);
        if (fits(def)) {
            return def;
        }
        // Each failure replaces the one before, so this holds the latest attempt, not the smallest
        // by comparison.
        smallest = std::move(def);
        return std::nullopt;
    };
    // Fewer lines first, each down to a little smaller; then the largest size at any lines.
    for (std::size_t count = parts.size(); count <= kMostLines; ++count) {
        // Runs from 1.0 to 0.85 in seven steps, or once for a label. The 1e-9 keeps the last step
        // from being lost to rounding in the repeated subtraction.
        for (double shrink = 1.0; shrink >= first_shrink - 1e-9; shrink -= 0.025) {
            if (auto def = attempt(count, shrink)) {
                return *def;
            }
        }
    }
    // Here the size is the outer loop, so a larger size on more lines wins over a smaller one on
    // fewer.
    for (double shrink = first_shrink; shrink >= last_shrink - 1e-9; shrink -= 0.025) {
        for (std::size_t count = parts.size(); count <= kMostLines; ++count) {
            if (auto def = attempt(count, shrink)) {
                return *def;
            }
        }
    }
    // When nothing fits, the last attempt is used even though it exceeds the box. With more than
    // four forced lines, or only empty text, no attempt was made, and the text is set with its own
    // breaks at the last shrink.
    return smallest ? *smallest : set(split_lines(utf8), size_px * last_shrink);
}

}  // namespace assetgen
