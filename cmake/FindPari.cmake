# Finds the PARI library, which ships no pkg-config file, and defines the
# imported target Pari::Pari.
find_path(PARI_INCLUDE_DIR pari/pari.h)
find_library(PARI_LIBRARY NAMES pari pari-gmp-tls)
if(NOT PARI_INCLUDE_DIR OR NOT PARI_LIBRARY)
  message(FATAL_ERROR
    "The PARI library was not found (header pari/pari.h and library libpari). "
    "On Debian install the package libpari-dev, or run scripts/setup.sh.")
endif()
add_library(Pari::Pari UNKNOWN IMPORTED)
set_target_properties(Pari::Pari PROPERTIES
  IMPORTED_LOCATION "${PARI_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${PARI_INCLUDE_DIR}")
mark_as_advanced(PARI_INCLUDE_DIR PARI_LIBRARY)
