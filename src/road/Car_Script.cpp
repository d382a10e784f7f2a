/*
 * Supplies only tuning to TwoLaneStream, which does the work. With longest_wait 1 as an exclusive
 * bound, the drawn wait is 0 seconds, so replacement follows without a pause.
 */
#include "road/Car_Script.h"
#include "road/road_names.h"

namespace road {

Car_Script::Car_Script()
    : TwoLaneStream(Tuning{.tag = tags::kCar,
                           .far_y = -2.4f,
                           .far_z = 18,
                           .near_y = -3.07f,
                           .near_z = 9,
                           .k_left = -8.8f,
                           .k_right = 6,
                           .variation = kCarKinds,
                           .longest_wait = 1,
                           .first_x = std::nullopt}) {}

}  // namespace road
