quorbel_benchmark(modexp_bench ${CMAKE_CURRENT_LIST_DIR}/modexp_bench.cpp LIBS quorbel_modexp)
