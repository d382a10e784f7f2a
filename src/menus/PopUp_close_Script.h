#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace ride {
class GameControllerScript;
}  // namespace ride

namespace menus {

// The close button of a ride-scene popup: the ride's close sound, then the popup it sits on (its
// nearest ancestor tagged "popup") goes.
class PopUp_close_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "PopUp_close_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::ComponentHandle<ride::GameControllerScript> GameController;
};

}  // namespace menus
