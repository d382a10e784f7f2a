#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace ride {
class GameControllerScript;
}  // namespace ride

namespace menus {

// The first how-to page's next button: this page goes, the second comes.
class howto_pop01_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "howto_pop01_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    std::string howto_2_j;
    std::string howto_2_e;
    engine::ComponentHandle<ride::GameControllerScript> GameController;
};

}  // namespace menus
