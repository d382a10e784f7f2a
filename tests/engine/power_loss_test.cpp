// A power cut at every step of saving, replayed: after each, a restart loads the last committed
// value or the one before (or the one being saved), never garbage and never the defaults while a
// committed copy exists.

#include <cstdint>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/preferences_store.h"
#include "engine/save_store.h"
#include "sim_disk.h"

namespace {

using engine::Log;
using store_testing::SimDisk;

// Passed as the fallback when loading. It must stay outside the saved values 1 to 6, or a lost
// value could pass for a real one.
constexpr std::int32_t kNothing = -1;

enum class Kind { save, preferences };

const char* path_of(Kind kind) {
    return kind == Kind::save ? "/data/save.json" : "/data/preferences.json";
}

// Plays the restart: a new store is built on the given disk, so the result comes from what that
// disk holds and not from the memory of the store that was saving.
std::int32_t load(Kind kind, SimDisk& disk, Log& log) {
    if (kind == Kind::save) {
        return engine::SaveStore(path_of(kind), log, disk).load_int("heartCount", kNothing);
    }
    return engine::PreferencesStore(path_of(kind), log, disk).get_int("SaveHeart", kNothing);
}

class PowerLossTest : public ::testing::TestWithParam<Kind> {};

TEST_P(PowerLossTest, EveryCutLeavesACommittedValue) {
    const Kind kind = GetParam();
    SimDisk disk;
    std::vector<std::int32_t> committed;
    std::int32_t in_flight = kNothing;
    int cuts = 0;
    int images = 0;
    // Captures by reference, so each call sees the value being saved and the commits at that
    // moment. Every image is loaded with a log of its own, which keeps recovery messages out of
    // the log checked at the end.
    const auto check_cuts = [&] {
        ++cuts;
        for (const SimDisk::Image& image : disk.power_cut_images()) {
            ++images;
            SimDisk after(image);
            Log log;
            const std::int32_t got = load(kind, after, log);
            // While 3 is being saved, 3, 2 and 1 are accepted; once it is committed, only 3 and 2.
            // The fallback is accepted only before the first commit.
            std::set<std::int32_t> allowed = {in_flight};
            if (committed.empty()) {
                allowed.insert(kNothing);
            } else {
                allowed.insert(committed.back());
                if (committed.size() >= 2) {
                    allowed.insert(committed[committed.size() - 2]);
                }
            }
            std::string files;
            for (const auto& [name, bytes] : image) {
                files += name + " (" + std::to_string(bytes.size()) + " bytes) ";
            }
            ASSERT_TRUE(allowed.count(got) != 0)
                << "cut " << cuts << " while saving " << in_flight << " loaded " << got
                << "; the folder held: " << files;
        }
    };
    // Set before the stores are built, so a change made by their constructors would be checked
    // too.
    disk.after_each_change = check_cuts;

    Log log;
    engine::SaveStore save(path_of(Kind::save), log, disk);
    engine::PreferencesStore preferences(path_of(Kind::preferences), log, disk);
    for (std::int32_t value = 1; value <= 6; ++value) {
        in_flight = value;
        if (kind == Kind::save) {
            save.save_int("heartCount", value);
            // A second write in the same round: the value counts as committed only after both, so
            // cuts during this one are checked as well.
            save.save_bool("easyS_sumi", value % 2 == 0);
        } else {
            preferences.set_int("SaveHeart", value);
            preferences.flush();
        }
        committed.push_back(value);
        in_flight = value;
        check_cuts();  // a cut just after the save returned
        // A failed ASSERT inside the lambda only leaves the lambda, so the test has to stop itself
        // here.
        if (HasFatalFailure()) {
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
