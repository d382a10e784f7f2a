# The hardening Debian builds its packages with (dpkg-buildflags with hardening=+all): a stack
# protector, fortified libc calls, a position-independent program, and relocations made read-only
# after immediate binding. Optimised builds also carry debug symbols, which the package splits
# into its -dbgsym companion.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_library(poppo_hardening INTERFACE)
set(poppo_optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
target_compile_options(poppo_hardening INTERFACE -fstack-protector-strong -Wformat
                                                 -Werror=format-security)
# Fortified calls need optimisation; -U first, in case the compiler defines a level of its own.
target_compile_options(poppo_hardening
                       INTERFACE "$<${poppo_optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-g>")
target_link_options(poppo_hardening INTERFACE -Wl,-z,relro -Wl,-z,now)
target_link_libraries(poppo_options INTERFACE poppo_hardening)
