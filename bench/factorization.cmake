# PARI's factorization methods on the program's kinds of numbers.
if(TARGET Pari::Pari)
  quorbel_benchmark(factorization_method_bench ${CMAKE_CURRENT_LIST_DIR}/factorization_method_bench.cpp
    LIBS quorbel_factorization Pari::Pari)
endif()

# The n - 1 proof beside PARI's isprime on a million primes and many strong
# pseudoprimes: a long run, outside the test suite.
if(TARGET Pari::Pari)
  add_executable(n_minus_one_differential ${CMAKE_CURRENT_LIST_DIR}/n_minus_one_differential.cpp)
  target_link_libraries(n_minus_one_differential PRIVATE quorbel_factorization Pari::Pari PkgConfig::GMP)
endif()
