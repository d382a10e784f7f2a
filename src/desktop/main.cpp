#include "desktop/program.h"

#if defined(__linux__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures are big and short-lived, and are read on several threads. Left to itself, the
    // allocator raises its threshold for mapping memory as such blocks come and go and keeps what
    // they freed in each thread's heap; a fixed threshold hands it back to the system at once.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    return desktop::run_program(argc, argv);
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build's leak check: the system's D-Bus library, which SDL's window and input
// modules start and never shut down, keeps allocations until exit. Those are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
