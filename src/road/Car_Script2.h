#pragma once

#include "road/TwoLaneStream.h"

namespace road {

// The second car stream: its car, tagged "car_1", starts at the left edge and so comes back at
// once in the far lane.
class Car_Script2 final : public TwoLaneStream {
  public:
    Car_Script2();
    std::string_view type_name() const override { return "Car_Script2"; }
};

}  // namespace road
