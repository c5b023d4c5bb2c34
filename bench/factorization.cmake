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

# PrimeFactors beside GMP on a million mixed numbers: a long run, outside
# the test suite.
if(TARGET Pari::Pari)
  add_executable(prime_factors_differential ${CMAKE_CURRENT_LIST_DIR}/prime_factors_differential.cpp)
  target_link_libraries(prime_factors_differential PRIVATE quorbel_factorization PkgConfig::GMP)
endif()

# Proven factorizations beside PARI and FLINT (a reference for the
# benchmark only: the program never links it).
find_library(FLINT_LIBRARY flint)
if(TARGET Pari::Pari AND FLINT_LIBRARY)
  quorbel_benchmark(prime_factors_bench ${CMAKE_CURRENT_LIST_DIR}/prime_factors_bench.cpp
    LIBS quorbel_factorization Pari::Pari ${FLINT_LIBRARY})
  target_compile_definitions(prime_factors_bench PRIVATE QUORBEL_BINARY="$<TARGET_FILE:quorbel>")
  add_dependencies(prime_factors_bench quorbel)
endif()
