// A power cut at every step of saving, replayed: after each, a restart loads every value of the
// last save that returned, or of the save under way, and nothing else: never an older save, never
// a mix of two, never the defaults once a save has returned.

#include <cstdint>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/date.h"
#include "engine/log.h"
#include "engine/preferences_store.h"
#include "engine/save_store.h"
#include "sim_disk.h"

namespace {

using engine::Log;
using nlohmann::json;
using store_testing::SimDisk;

enum class Kind { save, preferences };

const char* path_of(Kind kind) {
    return kind == Kind::save ? "/data/save.json" : "/data/preferences.json";
}

// Every readable value a restart finds, as plain JSON.
json restart(Kind kind, SimDisk& disk, Log& log) {
    if (kind == Kind::save) {
        return engine::SaveStore(path_of(kind), log, disk).snapshot();
    }
    return engine::PreferencesStore(path_of(kind), log, disk).snapshot();
}

// One save as the game makes it: it first changes `expected` to what the store should hold once
// the save returns, then saves.
struct Step {
    std::function<void(json& expected)> run;
};

std::vector<Step> steps(Kind kind, engine::SaveStore& save, engine::PreferencesStore& prefs) {
    std::vector<Step> out;
    for (std::int32_t value = 1; value <= 5; ++value) {
        if (kind == Kind::save) {
            // Each call is a save of its own; each changes a different key.
            out.push_back({[&save, value](json& expected) {
                expected["heartCount"] = value;
                save.save_int("heartCount", value);
            }});
            out.push_back({[&save, value](json& expected) {
                expected["easyS_sumi"] = value % 2 == 0;
                save.save_bool("easyS_sumi", value % 2 == 0);
            }});
            out.push_back({[&save, value](json& expected) {
                const engine::Date day{2027, 1, value};
                expected["todayNow"] = day.to_string();
                save.save_date("todayNow", day);
            }});
        } else {
            // Several sets go out in one flush.
            out.push_back({[&prefs, value](json& expected) {
                // Appending rather than "v" + to_string: GCC 12's -Wrestrict misreads the latter.
                const std::string name = std::string("v").append(std::to_string(value));
                expected["SaveHeart"] = value;
                expected["kidou"] = value % 2;
                expected["name"] = name;
                prefs.set_int("SaveHeart", value);
                prefs.set_int("kidou", value % 2);
                prefs.set_string("name", name);
                prefs.flush();
            }});
            out.push_back({[&prefs, value](json& expected) {
                expected["Volume"] = value * 10;
                prefs.set_int("Volume", value * 10);
                prefs.flush();
            }});
        }
    }
    return out;
}

class PowerLossTest : public ::testing::TestWithParam<Kind> {};

TEST_P(PowerLossTest, EveryCutKeepsTheLastSaveThatReturnedWhole) {
    const Kind kind = GetParam();
    SimDisk disk;
    json returned = json::object();  // what every save that returned has left, together
    json in_flight = json::object();
    int cuts = 0;
    int images = 0;
    const auto check_cuts = [&] {
        ++cuts;
        for (const SimDisk::Image& image : disk.power_cut_images()) {
            ++images;
            SimDisk after(image);
            Log log;
            const json got = restart(kind, after, log);
            if (got == returned || got == in_flight) {
                continue;
            }
            std::string files;
            for (const auto& [name, bytes] : image) {
                files += name + " (" + std::to_string(bytes.size()) + " bytes) ";
            }
            FAIL() << "cut " << cuts << " loaded " << got.dump() << "; the last save that returned"
                   << " was " << returned.dump() << ", the one under way " << in_flight.dump()
                   << "; the folder held: " << files;
        }
    };
    disk.after_each_change = check_cuts;

    Log log;
    engine::SaveStore save(path_of(Kind::save), log, disk);
    engine::PreferencesStore preferences(path_of(Kind::preferences), log, disk);
    for (const Step& step : steps(kind, save, preferences)) {
        in_flight = returned;
        step.run(in_flight);
        returned = in_flight;
        check_cuts();  // a cut just after the save returned
        if (HasFatalFailure() || HasFailure()) {
            return;
        }
    }
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.rfind("info: ", 0), 0u) << line;  // nothing went wrong while saving
    }
    std::cout << "power loss: " << cuts << " cut points, " << images << " disk images replayed\n";
}

INSTANTIATE_TEST_SUITE_P(BothStores, PowerLossTest,
                         ::testing::Values(Kind::save, Kind::preferences),
                         [](const ::testing::TestParamInfo<Kind>& param) {
                             return std::string(param.param == Kind::save ? "Save" : "Preferences");
                         });

}  // namespace
