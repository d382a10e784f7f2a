// Saves an ever-growing heart count as fast as it can, the way a busy ride saves after every
// heart. Before each save it prints the value it is about to write, so a test that kills it knows
// every value the file may legitimately hold.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log.h"
#include "engine/save_store.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_hammer DATA_DIR\n");
        return 2;
    }
    engine::Log log;
    engine::SaveStore store(std::filesystem::path(argv[1]) / "save.json", log);
    std::int32_t hearts = store.load_int("heartCount", 0);
    for (;;) {
        ++hearts;
        std::printf("%d\n", hearts);
        std::fflush(stdout);
        store.save_int("heartCount", hearts);
        store.save_bool("easyS_sumi", (hearts % 2) == 0);
    }
}
