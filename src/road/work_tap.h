#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "hearts/heart_controller_Script.h"
#include "road/work_Script.h"

namespace road {

// A work vehicle plays its own sound on its first tap; that tap may also give a heart.
class work_tap final : public engine::Component {
  public:
    static constexpr int kHeartChance = 20;

    std::string_view type_name() const override { return "work_tap"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::ComponentHandle<work_Script> anotherScript;
    engine::ComponentHandle<hearts::heart_controller_Script> anotherScript2;
    std::string heart_get;
    std::int32_t ikkai = 0;
    std::int32_t ikkai2 = 0;
};

}  // namespace road
