#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace effects {

// Shows which way the device faces, as one of sixteen direction labels under the canvas.
class mojiCntScript final : public engine::Component {
  public:
    static constexpr int kNorth = 15;

    std::string_view type_name() const override { return "mojiCntScript"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // The label index for a heading in degrees; nothing for a heading outside [0, 360).
    static std::optional<int> sector(float heading);

    std::vector<std::string> moji_kirikae;  // index 15 north, k - 1 the direction k × 22.5°
    engine::ObjectHandle canvas;
    float houi_hani = 0;
    // The heading used where the device has no compass (desktop): a setting.
    float houi_settei = 0;

  private:
    void show(int index);
};

}  // namespace effects
