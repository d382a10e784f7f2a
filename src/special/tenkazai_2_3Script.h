#pragma once

#include "special/tenkazai_piece.h"

namespace special {

// The thrown piece of the grade-3 additive: + 5 speed and gauge 7 in SP mode.
class tenkazai_2_3Script final : public tenkazai_piece {
  public:
    tenkazai_2_3Script() : tenkazai_piece(5, &ride::GameControllerScript::SpTenkazai3) {}

    std::string_view type_name() const override { return "tenkazai_2_3Script"; }
};

}  // namespace special
