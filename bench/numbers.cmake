quorbel_benchmark(numbers_bench ${CMAKE_CURRENT_LIST_DIR}/numbers_bench.cpp LIBS quorbel_numbers)
