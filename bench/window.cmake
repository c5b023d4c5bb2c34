quorbel_benchmark(window_search_bench
  ${CMAKE_CURRENT_SOURCE_DIR}/window_search_bench.cpp
  LIBS quorbel_window Qt6::Test)
quorbel_benchmark(window_answer_bench
  ${CMAKE_CURRENT_SOURCE_DIR}/window_answer_bench.cpp
  LIBS quorbel_window Qt6::Test)
