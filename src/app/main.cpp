#include "app/program.h"

int main(int argc, char** argv) {
    return app::run_program(argc, argv);
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build's leak check: the system's D-Bus library, which SDL's window and input
// modules start and never shut down, keeps allocations until exit. Those are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
