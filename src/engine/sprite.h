#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(Color, Color) = default;
};

// Shows one picture of the asset atlases at the object's transform.
class SpriteRenderer final : public Component {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string picture) : sprite(std::move(picture)) {}

    std::string_view type_name() const override { return "SpriteRenderer"; }
    void visit_fields(FieldVisitor& fields) override { fields.field("sprite", sprite); }

    std::string sprite;
    Color tint;
};

enum class TextAlign { left, centre, right };

// Shows a string: a pre-rendered label by its key, or a number from the digit strip.
class TextLabel final : public Component {
  public:
    TextLabel() = default;
    explicit TextLabel(std::string shown) : text(std::move(shown)) {}

    std::string_view type_name() const override { return "TextLabel"; }
    void visit_fields(FieldVisitor& fields) override { fields.field("text", text); }

    std::string text;
    float height = 0.5f;   // world units of one line at scale 1
    float max_width = 0;   // world units at scale 1 the text may take; 0: no limit
    std::string language;  // "ja" or "en" for a text key; empty: the device's language
    Color color;
    TextAlign align = TextAlign::centre;
};

}  // namespace engine
