#pragma once

#include "special/tenkazai_piece.h"

namespace special {

// The thrown piece of the grade-1 additive: + 3 speed and gauge 5 in SP mode.
class tenkazai_2_1Script final : public tenkazai_piece {
  public:
    tenkazai_2_1Script() : tenkazai_piece(3, &ride::GameControllerScript::SpTenkazai1) {}

    std::string_view type_name() const override { return "tenkazai_2_1Script"; }
};

}  // namespace special
