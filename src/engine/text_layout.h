#pragma once

#include <string>
#include <vector>

#include "engine/asset_catalog.h"
#include "engine/draw_list.h"
#include "engine/math.h"

namespace engine {

// One picture of a laid-out line of text: where its pivot goes in the world and its scale.
struct TextPiece {
    const SpriteFrame* frame;
    Vec2 anchor;
    Vec2 scale;
};

// Lays out a text item of the draw list, the same for every renderer. A text key, a fixed text
// or a sprite name shows as one picture; anything else goes glyph by glyph. A line too long for
// its max width shrinks as a whole; it is aligned along its own rotation. `language` is the one
// a text key is drawn in when the item names none.
std::vector<TextPiece> lay_out_text(const DrawItem& item, const AssetCatalog& assets,
                                    const std::string& language);

}  // namespace engine
