# The elliptic curves eight at once in vector lanes beside one at a time, and rho.
quorbel_benchmark(curves_bench ${CMAKE_CURRENT_LIST_DIR}/curves_bench.cpp LIBS quorbel_factorization quorbel_modexp)
