quorbel_benchmark(primality_bench ${CMAKE_CURRENT_LIST_DIR}/primality_bench.cpp LIBS quorbel_primality)
