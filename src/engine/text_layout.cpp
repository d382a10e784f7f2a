#include "engine/text_layout.h"

#include <cmath>

namespace engine {

namespace {

struct Piece {
    const SpriteFrame* frame;
    float width;  // world units as drawn
};

}  // namespace

std::vector<TextPiece> lay_out_text(const DrawItem& item, const AssetCatalog& assets,
                                    const std::string& language) {
    const float line_height = item.text_height * std::abs(item.scale.y);
    if (line_height <= 0) {
        return {};
    }
    std::vector<Piece> pieces;
    const std::string* named =
        assets.label(item.picture, item.language.empty() ? language : item.language);
    if (named == nullptr) {
        named = assets.text_picture(item.picture);
    }
    const SpriteFrame* whole = assets.sprite(named != nullptr ? *named : item.picture);
    if (whole != nullptr) {
        // A text set on several lines is drawn with each of them a line high.
        const float height = line_height * static_cast<float>(whole->lines);
        pieces.push_back({whole, whole->size.x * height / whole->size.y});
    } else {
        for (const char character : item.picture) {
            const std::string* glyph = assets.glyph(character);
            const SpriteFrame* frame = glyph != nullptr ? assets.sprite(*glyph) : nullptr;
            if (frame != nullptr) {
                pieces.push_back({frame, frame->size.x * line_height / frame->size.y});
            }
        }
    }
    float total = 0;
    for (const Piece& piece : pieces) {
        total += piece.width;
    }
    // Too long for its place: shrink the whole line rather than run over its neighbours.
    float fit = 1;
    const float room = item.max_width * std::abs(item.scale.x);
    if (room > 0 && total > room) {
        fit = room / total;
        total = room;
        for (Piece& piece : pieces) {
            piece.width *= fit;
        }
    }
    float cursor = 0;  // along the text's own x axis, from the anchor
    switch (item.align) {
        case TextAlign::left:
            cursor = 0;
            break;
        case TextAlign::centre:
            cursor = -total / 2;
            break;
        case TextAlign::right:
            cursor = -total;
            break;
    }
    const float turn = radians(item.rotation);
    const Vec2 along{std::cos(turn), std::sin(turn)};
    std::vector<TextPiece> placed;
    placed.reserve(pieces.size());
    for (const Piece& piece : pieces) {
        const float offset = cursor + piece.frame->pivot.x * piece.width;
        const float scale = piece.width / piece.frame->size.x;  // the fit is in the width
        placed.push_back(
            {piece.frame,
             item.position.xy() + along * offset,
             {std::copysign(scale, item.scale.x), std::copysign(scale, item.scale.y)}});
        cursor += piece.width;
    }
    return placed;
}

}  // namespace engine
