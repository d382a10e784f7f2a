#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include "catalogue.h"

namespace assetgen {

// Lays text out with FreeType glyph outlines and hands them to Cairo as paths, so outlines can
// be stroked thick and filled like the other pictures.
class Font {
  public:
    explicit Font(const std::filesystem::path& file);

    // Adds the outline of text, baseline starting at (x, y), at em size size_px.
    // Returns the advance. Throws when the font lacks a glyph.
    double add_path(cairo_t* cr, const std::string& utf8, double x, double y, double size_px) const;
    double ascent(double size_px) const;
    double descent(double size_px) const;  // positive, below the baseline

  private:
    struct LibraryDone {
        void operator()(FT_Library library) const { FT_Done_FreeType(library); }
    };
    struct FaceDone {
        void operator()(FT_Face face) const { FT_Done_Face(face); }
    };
    std::unique_ptr<FT_LibraryRec_, LibraryDone> library_;
    std::unique_ptr<FT_FaceRec_, FaceDone> face_;
};

// A finished text picture: sprite size plus a routine that paints it.
SpriteDef text_sprite(const Font& font, std::string name, const std::string& utf8, double size_px,
                      const TextStyle& style);
// Like text_sprite, but "<br>" (any case) starts a new line; lines are centred under each other.
SpriteDef text_block_sprite(const Font& font, std::string name, const std::string& utf8,
                            double size_px, const TextStyle& style);
// The text set to fit `box` (see TextBox): at `size_px` on the lines "<br>" asks for if it fits;
// else on another line where a break reads well (at a space, or after a Japanese stop or comma),
// or a little smaller first; at most half size. A text that does not fit even so comes out as
// small as that, and its box in the sprite tells the test.
SpriteDef fitted_text_sprite(const Font& font, std::string name, const std::string& utf8,
                             double size_px, const TextStyle& style, const TextBox& box);
// A strip glyph: the box is the font's full line height and the glyph's advance, so that glyphs
// laid side by side line up on one baseline.
SpriteDef glyph_sprite(const Font& font, std::string name, const std::string& utf8, double size_px,
                       const TextStyle& style);

}  // namespace assetgen
