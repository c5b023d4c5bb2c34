# Debian's hardening for the optimised builds that users run: fortified libc
# calls, a stack protector, relocations made read-only and bound at start,
# and position-independent executables. Debug builds go without, since
# _FORTIFY_SOURCE needs the optimiser, and so do the sanitizer and fuzz
# builds: AddressSanitizer makes the checks that fortified calls would.
option(QUORBEL_HARDENING "Build with Debian's hardening flags (optimised builds without sanitizers)" ON)
set(QUORBEL_HARDENED OFF)
if(QUORBEL_HARDENING AND NOT QUORBEL_SANITIZE AND NOT QUORBEL_FUZZ AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(QUORBEL_HARDENED ON)
  include(CheckPIESupported)
  check_pie_supported()
  # A toolchain that defines _FORTIFY_SOURCE itself is overridden, not warned about.
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
