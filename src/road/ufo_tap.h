#pragma once

#include <string>

#include "engine/component.h"
#include "hearts/heart_controller_Script.h"
#include "road/ufo_Script.h"

namespace road {

// A tap bursts the UFO at once and always gives a heart.
class ufo_tap final : public engine::Component {
  public:
    std::string_view type_name() const override { return "ufo_tap"; }
    void on_start() override;

    void onClickAct();

    std::string UFO_bakuha;
    std::string heart_get;
    engine::ComponentHandle<ufo_Script> anotherScript;
    engine::ComponentHandle<hearts::heart_controller_Script> anotherScript2;
};

}  // namespace road
