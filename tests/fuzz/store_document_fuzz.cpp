// Any bytes as the save file and as the preferences file: the stores load without crashing, read
// only values of the right type, and what they save reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log.h"
#include "engine/preferences_store.h"
#include "engine/save_store.h"
#include "sim_disk.h"

namespace {

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The same bytes as the main file, and as the backup behind a damaged main file.
    for (const bool as_backup : {false, true}) {
        store_testing::SimDisk::Image image;
        image[as_backup ? "save.json.bak" : "save.json"] = bytes;
        image[as_backup ? "preferences.json.bak" : "preferences.json"] = bytes;
        if (as_backup) {
            image["save.json"] = "{";
            image["preferences.json"] = "{";
        }
        store_testing::SimDisk disk(image);
        engine::Log log;
        engine::SaveStore save("/data/save.json", log, disk);
        const nlohmann::json before = save.snapshot();
        save.load_int("heartCount", 8);
        save.load_bool("easyS_sumi", false);
        save.load_date("todayNow");
        save.save_int("heartCount", 9);
        {
            engine::Log again;
            store_testing::SimDisk after(disk.image());
            engine::SaveStore reread("/data/save.json", again, after);
            require(reread.load_int("heartCount", 0) == 9);
            nlohmann::json expected = before;
            expected["heartCount"] = 9;
            require(reread.snapshot() == expected);
        }

        engine::PreferencesStore preferences("/data/preferences.json", log, disk);
        const nlohmann::json kept = preferences.snapshot();
        preferences.get_string("someName", "");
        preferences.set_int("kidou", 1);
        preferences.flush();
        engine::Log again;
        store_testing::SimDisk after(disk.image());
        engine::PreferencesStore reread("/data/preferences.json", again, after);
        nlohmann::json expected = kept;
        expected["kidou"] = 1;
        require(reread.snapshot() == expected);
    }
    return 0;
}
