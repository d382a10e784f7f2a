#pragma once

#include "special/FireboxFlight.h"

namespace special {

// A lump of coal thrown by a coal tap: it only flies into the firebox; the speed it brings was
// added at the tap.
class coal_stone final : public FireboxFlight {
  public:
    std::string_view type_name() const override { return "coal_stone"; }
};

}  // namespace special
