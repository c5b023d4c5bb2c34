quorbel_benchmark(engine_bench
  ${CMAKE_CURRENT_SOURCE_DIR}/engine/search_bench.cpp
  ${PROJECT_SOURCE_DIR}/tests/engine/recording_window.cpp
  LIBS quorbel_engine)
target_include_directories(engine_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/engine)
