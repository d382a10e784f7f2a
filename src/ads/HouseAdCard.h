#pragma once

#include <cstdint>
#include <string_view>

#include "ads/AdsService.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/sprite.h"

namespace shell {
class TimeLeftClock;
}  // namespace shell

namespace ads {

// A full-screen house advert on screen: counts down, then offers its close button; a rewarded one
// tells the service it was watched to its end and closes by itself a little later. A rewarded one
// can be closed before its end, which earns nothing.
class HouseAdCard final : public engine::Component {
  public:
    std::string_view type_name() const override { return "HouseAdCard"; }
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // Click handler of the close button.
    void onClickAct();

    AdId ad = kNoAd;
    bool rewarded = false;
    float length = 5;
    float auto_close = 3;
    engine::ObjectHandle platform;
    engine::ComponentHandle<engine::TextLabel> countdown;
    // The plate's dots: the advert's time left, and a rewarded one's until it closes itself.
    engine::ComponentHandle<shell::TimeLeftClock> time_left;
    engine::ObjectHandle close_button;

    float elapsed = 0;
    std::int32_t seconds_left = 0;
    bool finished = false;

  private:
    void show_seconds();
    void close();
    bool closed_ = false;
};

}  // namespace ads
