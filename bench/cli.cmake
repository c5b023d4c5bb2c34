# The command line against coreutils factor and bare PARI factorization.
if(TARGET Pari::Pari)
  quorbel_benchmark(report_throughput_bench ${CMAKE_CURRENT_LIST_DIR}/cli/report_throughput_bench.cpp
    LIBS Pari::Pari)
  target_compile_definitions(report_throughput_bench PRIVATE QUORBEL_BINARY="$<TARGET_FILE:quorbel>")
  add_dependencies(report_throughput_bench quorbel)
endif()
