#include "road/Car_Script2.h"

#include "road/road_common.h"

namespace road {

Car_Script2::Car_Script2()
    : TwoLaneStream(Tuning{.tag = "car_1",
                           .far_y = -2.6f,
                           .far_z = 15,
                           .near_y = -2.9f,
                           .near_z = 11,
                           .k_left = -8.5f,
                           .k_right = 5.5f,
                           .variation = 60,
                           .longest_wait = 1,
                           .first_x = kLeftEdge}) {}

}  // namespace road
