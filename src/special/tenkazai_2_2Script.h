#pragma once

#include "special/tenkazai_piece.h"

namespace special {

// The thrown piece of the grade-2 additive: + 4 speed and gauge 6 in SP mode.
class tenkazai_2_2Script final : public tenkazai_piece {
  public:
    tenkazai_2_2Script() : tenkazai_piece(4, &ride::GameControllerScript::SpTenkazai2) {}

    std::string_view type_name() const override { return "tenkazai_2_2Script"; }
};

}  // namespace special
