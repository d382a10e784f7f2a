// Any bytes as the settings file: it loads or is refused with log lines, and the switches it gives
// set only fields of the right type, within range and finite.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/settings_file.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/log.h"

namespace {

// One field for each type the visitor is given, so an override can hit or miss on type. Only index
// declares a range; the others take what their type allows.
struct Sample {
    std::int32_t count = 0;
    std::int32_t index = 3;
    float speed = 1;
    bool flag = false;
    std::string text = "built-in";

    void visit(engine::FieldVisitor& fields) {
        fields.field("count", count);
        fields.field("index", index, 0, 7);
        fields.field("speed", speed);
        fields.field("flag", flag);
        fields.field("text", text);
    }
};

// Built once per process; the process id keeps parallel runs from overwriting each other's file.
const std::filesystem::path& scratch_file() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("poppo-settings-fuzz-" + std::to_string(::getpid()) + ".json");
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        // The inner block closes the stream, so the bytes are on file before loading. Truncation
        // drops the tail of a longer earlier input.
        std::ofstream out(scratch_file(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::FieldOverrides overrides;
    engine::Log log;
    app::load_settings_file(scratch_file(), overrides, log);
    // The input chooses the type names, so the same sample stands in for each of them, fresh every
    // time.
    for (const auto& [type, entries] : overrides.entries()) {
        Sample sample;
        overrides.apply(type, [&](engine::FieldVisitor& v) { sample.visit(v); });
        overrides.refusals(type, [&](engine::FieldVisitor& v) { sample.visit(v); });
        // Speed has no range, so finiteness is all that can be demanded of it.
        if (!std::isfinite(sample.speed) || sample.index < 0 || sample.index > 7) {
            std::abort();
        }
    }
    return 0;
}
