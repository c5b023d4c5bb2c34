# PARI's factorization methods on the program's kinds of numbers.
if(TARGET Pari::Pari)
  quorbel_benchmark(factorization_method_bench ${CMAKE_CURRENT_LIST_DIR}/factorization_method_bench.cpp
    LIBS quorbel_factorization Pari::Pari)
endif()
