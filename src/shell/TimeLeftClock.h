#pragma once

#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/sprite.h"

namespace shell {

// The time left of a wait, for children who cannot read numbers yet: one of the pictures
// "time_left_0" to "time_left_12", twelve dots lit for the share still to go and a tick once
// nothing is left. The share is rounded up, so the last dot goes out only at the very end.
class TimeLeftClock final : public engine::Component {
  public:
    static constexpr std::int32_t kDots = 12;

    std::string_view type_name() const override { return "TimeLeftClock"; }
    void on_create() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // `left` seconds of a wait of `whole` seconds.
    void show(double left, double whole);
    static std::int32_t dots_for(double left, double whole);

    std::int32_t dots = kDots;

  private:
    engine::ComponentHandle<engine::SpriteRenderer> face_;
};

}  // namespace shell
