#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace bedtime {

// The title after the day's play time is over: night lies over it, the train sleeps in its shed
// where the start button would be, and nothing starts the ride, until the next day or until a
// parent grants more time on the parents' page.
class Bedtime_title_Script final : public engine::Component {
  public:
    static constexpr float kCheckEvery = 1;

    std::string_view type_name() const override { return "Bedtime_title_Script"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // "awake" or "asleep".
    std::string state = "awake";
    std::string night;
    // The objects hidden while the train sleeps: the start button, and the train that rolls
    // along the title's hill (the background's children).
    std::string start_button = "StartBtn";
    std::string background = "BG";

  private:
    void fall_asleep();
    void wake();
    void show_day(bool day);

    float since_checked_ = 0;
    engine::ObjectHandle night_;
};

}  // namespace bedtime
