# The whole Factor run in the window beside bare PARI factorization.
if(TARGET Pari::Pari)
  quorbel_benchmark(factor_run_bench ${CMAKE_CURRENT_LIST_DIR}/factor_run_bench.cpp
    LIBS quorbel_window Qt6::Test Pari::Pari)
endif()
