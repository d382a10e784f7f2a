#pragma once

#include "road/TwoLaneStream.h"

namespace road {

// The first car stream: its car, tagged "car_0", starts where the line object stands.
class Car_Script final : public TwoLaneStream {
  public:
    Car_Script();
    std::string_view type_name() const override { return "Car_Script"; }
};

}  // namespace road
