# The command line against coreutils factor and bare PARI factorization.
if(TARGET Pari::Pari)
  quorbel_benchmark(report_throughput_bench ${CMAKE_CURRENT_LIST_DIR}/cli/report_throughput_bench.cpp
    LIBS Pari::Pari)
  target_compile_definitions(report_throughput_bench PRIVATE QUORBEL_BINARY="$<TARGET_FILE:quorbel>")
  add_dependencies(report_throughput_bench quorbel)
endif()

# One process's start beside coreutils factor and a bare PARI process.
if(TARGET Pari::Pari)
  add_executable(bare_pari_start ${CMAKE_CURRENT_LIST_DIR}/cli/bare_pari_start.cpp)
  target_link_libraries(bare_pari_start PRIVATE Pari::Pari)
  quorbel_benchmark(start_up_bench ${CMAKE_CURRENT_LIST_DIR}/cli/start_up_bench.cpp)
  target_compile_definitions(start_up_bench PRIVATE QUORBEL_BINARY="$<TARGET_FILE:quorbel>"
    BARE_PARI_START="$<TARGET_FILE:bare_pari_start>")
  add_dependencies(start_up_bench quorbel bare_pari_start)
endif()

# The factors-only form beside coreutils factor and the full report.
quorbel_benchmark(factor_listing_bench ${CMAKE_CURRENT_LIST_DIR}/cli/factor_listing_bench.cpp)
target_compile_definitions(factor_listing_bench PRIVATE QUORBEL_BINARY="$<TARGET_FILE:quorbel>")
add_dependencies(factor_listing_bench quorbel)
