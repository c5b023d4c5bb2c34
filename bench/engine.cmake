quorbel_benchmark(engine_bench
  ${CMAKE_CURRENT_SOURCE_DIR}/engine/search_bench.cpp
  LIBS quorbel_engine)
