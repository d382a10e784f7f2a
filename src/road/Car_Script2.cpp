/*
 * Supplies tuning to TwoLaneStream. Starting exactly at kLeftEdge fails its x > kLeftEdge test, so
 * the first frame that finds the car already starts the change to the far lane.
 */
#include "road/Car_Script2.h"

#include "road/road_common.h"
#include "road/road_names.h"

namespace road {

Car_Script2::Car_Script2()
    : TwoLaneStream(Tuning{.tag = tags::kCar2,
                           .far_y = -2.6f,
                           .far_z = 15,
                           .near_y = -2.9f,
                           .near_z = 11,
                           .k_left = -8.5f,
                           .k_right = 5.5f,
                           .variation = kCarKinds,
                           .longest_wait = 1,
                           .first_x = kLeftEdge}) {}

}  // namespace road
