// Any bytes as the save file and as the preferences file: the stores load without crashing, a
// good backup always wins over a main file that is damaged, and what they save reads back the
// same, whatever bytes the keys and texts hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/durable_file.h"
#include "engine/log.h"
#include "engine/preferences_store.h"
#include "engine/save_store.h"
#include "sim_disk.h"

namespace {

using nlohmann::json;
using store_testing::SimDisk;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Deepest nesting of arrays and objects, counted without recursion.
int depth_of(const json& document) {
    int deepest = 0;
    std::vector<std::pair<const json*, int>> open = {{&document, 0}};
    while (!open.empty()) {
        const auto [value, depth] = open.back();
        open.pop_back();
        if (value->is_structured()) {
            deepest = std::max(deepest, depth + 1);
            for (const json& inner : *value) {
                open.emplace_back(&inner, depth + 1);
            }
        }
    }
    return deepest;
}

// Whether a store of `format` can use `bytes` as its file, judged apart from the store's reader.
bool usable_document(const std::string& bytes, const char* format) {
    const json document = json::parse(bytes, nullptr, false);
    if (document.is_discarded() || !document.is_object() ||
        depth_of(document) > engine::DurableFile::kMaxDepth) {
        return false;
    }
    const auto tag = document.find("format");
    const auto values = document.find("values");
    return tag != document.end() && *tag == format && values != document.end() &&
           values->is_object();
}

struct Good {
    bool save;
    const char* file;
    const char* format;
    json snapshot;  // what a store reads from the document below
    json values;
};

const Good kSave = {true,
                    "save.json",
                    "poppo-save",
                    {{"heartCount", 50}, {"easyS_sumi", true}, {"todayNow", "2027-01-02"}},
                    {{"heartCount", {{"int", 50}}},
                     {"easyS_sumi", {{"bool", true}}},
                     {"todayNow", {{"date", "2027-01-02"}}}}};
const Good kPreferences = {
    false,
    "preferences.json",
    "poppo-preferences",
    {{"kidou", 1}, {"SaveHeart", 7}, {"name", "x"}},
    {{"kidou", {{"int", 1}}}, {"SaveHeart", {{"int", 7}}}, {"name", {{"string", "x"}}}}};

std::string good_document(const Good& good) {
    return json{{"format", good.format}, {"version", 1}, {"values", good.values}}.dump();
}

json snapshot_of(const Good& good, SimDisk& disk, engine::Log& log) {
    const std::string path = std::string("/data/") + good.file;
    if (good.save) {
        return engine::SaveStore(path, log, disk).snapshot();
    }
    return engine::PreferencesStore(path, log, disk).snapshot();
}

// The bytes as the main file with a good backup behind it.
void backup_wins_over_damage(const std::string& bytes, const Good& good) {
    SimDisk disk({{good.file, bytes}, {std::string(good.file) + ".bak", good_document(good)}});
    engine::Log log;
    const json loaded = snapshot_of(good, disk, log);
    if (!usable_document(bytes, good.format)) {
        require(loaded == good.snapshot);
    } else {
        // The main file is used; a value of it that cannot be read comes from the backup, and a
        // key it lacks stays missing.
        const json document = json::parse(bytes);
        const json& values = document["values"];
        for (auto it = good.snapshot.begin(); it != good.snapshot.end(); ++it) {
            require(loaded.contains(it.key()) == values.contains(it.key()));
        }
    }
    // Whatever was used is written back: a restart reads the same and says nothing.
    SimDisk after(disk.image());
    engine::Log again;
    require(snapshot_of(good, after, again) == loaded);
    require(again.lines().empty());
}

// Saves keyed and filled with the bytes themselves, read back by a fresh store.
void written_reads_back(const std::string& bytes, bool as_backup) {
    SimDisk::Image image;
    image[as_backup ? "save.json.bak" : "save.json"] = bytes;
    image[as_backup ? "preferences.json.bak" : "preferences.json"] = bytes;
    if (as_backup) {
        image["save.json"] = "{";
        image["preferences.json"] = "{";
    }
    SimDisk disk(image);
    engine::Log log;
    engine::SaveStore save("/data/save.json", log, disk);
    save.save_int(bytes, 3);
    save.save_int("heartCount", 9);
    save.save_bool("easyS_sumi", !bytes.empty());
    engine::PreferencesStore preferences("/data/preferences.json", log, disk);
    preferences.set_string(bytes, "v");
    preferences.set_int("kidou", 1);
    preferences.set_string("name", bytes);
    preferences.flush();

    SimDisk after(disk.image());
    engine::Log again;
    require(engine::SaveStore("/data/save.json", again, after).snapshot() == save.snapshot());
    require(engine::PreferencesStore("/data/preferences.json", again, after).snapshot() ==
            preferences.snapshot());
    require(save.load_int("heartCount", 0) == 9);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    backup_wins_over_damage(bytes, kSave);
    backup_wins_over_damage(bytes, kPreferences);
    written_reads_back(bytes, false);
    written_reads_back(bytes, true);
    return 0;
}
