// Scene switches that index a table or count its entries take only values inside it: one step
// past either end is refused, in one line that names the range, and the ends themselves pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "game_world.h"

namespace {

struct Range {
    const char* component;
    const char* field;
    std::int32_t first;
    std::int32_t last;
};

// What the tables hold: 8 background sets, 15 steam trains of 4 types with up to 16 notches,
// 8 fire gauges, 83 local and 38 bullet trains, 60 cars a stream, 3 buses, 3 emergency and 10
// work vehicles, 3 acorns every 1500 to 1999 steps, 7 freight trains, station stages 0 to 8, and
// the two advert entries.
constexpr Range kRanges[] = {
    {"GameControllerScript", "bg_kirikae", 0, 7},
    {"GameControllerScript", "densha_shitei", 0, 14},
    {"GameControllerScript", "densha_serect", 0, 14},
    {"GameControllerScript", "sl_variation", 1, 15},
    {"GameControllerScript", "densha_shubetsu", 0, 3},
    {"GameControllerScript", "speed_suisui", 0, 16},
    {"GameControllerScript", "FireGauge_flag", 0, 7},
    {"Ushiro_Densha_Script", "zairaisen_variation", 1, 83},
    {"Ushiro_Densha_Script", "shinkansen_variation", 1, 38},
    {"Ushiro_Densha_Script", "densha_shitei", 0, 82},
    {"Ushiro_Densha_Script", "yoyaku", -1, 1},
    {"Car_Script", "car_shitei", 0, 59},
    {"Car_Script", "car_variation", 1, 60},
    {"Car_Script2", "car_shitei", 0, 59},
    {"Car_Script2", "car_variation", 1, 60},
    {"kinkyu_Script", "car_shitei", 0, 2},
    {"kinkyu_Script", "car_variation", 1, 3},
    {"bus_Script", "car_shitei", 0, 2},
    {"bus_Script", "car_variation", 1, 3},
    {"work_Script", "car_shitei", 0, 9},
    {"work_Script", "car_variation", 1, 10},
    {"donguri_Script", "car_shitei", 0, 2},
    {"donguri_Script", "car_variation", 1, 3},
    {"donguri_Script", "hindo", 0, 1999},
    {"donguri_Script", "omiram", 1, 1999},
    {"BgCange_BTN", "bg_serect", 0, 7},
    {"BgCange_BTN", "bg_shitei", 0, 7},
    {"BgCange_BTN", "bg_variation", 1, 8},
    {"BgCange_BTN_test", "bg_serect", 0, 7},
    {"BgCange_BTN_test", "bg_shitei", 0, 7},
    {"BgCange_BTN_test", "bg_variation", 1, 8},
    {"Fumikiri_BTN", "Bg_serect", 0, 7},
    {"Item_BTN", "Bg_serect", 0, 7},
    {"tunnel_BTN", "Bg_serect", 0, 7},
    {"sp_Fumikiri_BTN", "Bg_serect", 0, 7},
    {"sp_Freight_BTN", "list", 0, 6},
    {"sp_Freight_BTN", "list_1", 0, 6},
    {"Eki_gage", "ekisha_ichi", 0, 8},
    {"AdMobReward", "ad_btn", 0, 2},
};

// The refusal lines of one switch on a component; empty when it applies.
std::vector<std::string> refusals(engine::Component& component, const Range& range,
                                  std::int32_t value) {
    engine::FieldOverrides given;
    given.set(range.component, range.field, std::to_string(value));
    return given.refusals(component.type_name(),
                          [&](engine::FieldVisitor& v) { component.visit_fields(v); });
}

TEST(SwitchRanges, IndexAndCountFieldsRefuseOneStepPastEitherEndAndTakeTheEnds) {
    testing_support::GameWorld world;
    std::set<std::string> checked;
    world.runtime().survey_components([&](engine::Component& component) {
        for (const Range& range : kRanges) {
            const std::string name = std::string(range.component) + "." + range.field;
            if (component.type_name() != range.component || !checked.insert(name).second) {
                continue;
            }
            const std::string outside =
                " is outside " + std::to_string(range.first) + " to " + std::to_string(range.last);
            for (const std::int32_t value : {range.first - 1, range.last + 1}) {
                EXPECT_EQ(
                    refusals(component, range, value),
                    std::vector<std::string>{name + ": '" + std::to_string(value) + "'" + outside});
            }
            for (const std::int32_t value : {range.first, range.last}) {
                EXPECT_TRUE(refusals(component, range, value).empty()) << name << "=" << value;
            }
        }
    });
    EXPECT_EQ(checked.size(), std::size(kRanges)) << "a component of the table is not in the game";
}

}  // namespace
