#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

// One picture or text to draw, in world terms. The renderer only turns these into pixels.
struct DrawItem {
    enum class Kind { sprite, text };

    Kind kind = Kind::sprite;
    std::string picture;  // sprite name, or the text shown
    Vec3 position;        // world
    Vec2 scale{1, 1};     // world; negative x mirrors
    float rotation = 0;   // world degrees about z
    float alpha = 1;
    Color tint;
    float text_height = 0;
    float max_width = 0;
    std::string language;
    TextAlign align = TextAlign::centre;
    ObjectId object;
};

// Farther first; ties in creation order.
using DrawList = std::vector<DrawItem>;

// A picture about to show that is not drawn yet, at the world scale it will be drawn at, and
// where when that is known: a painter may then make it with only the rows that will show.
struct SoonShown {
    std::string picture;
    Vec2 scale{1, 1};
    std::optional<Vec3> position{};
};

}  // namespace engine
