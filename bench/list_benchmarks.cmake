# Writes a test for each benchmark that the executable BENCH lists into OUT:
# the benchmark alone, for one iteration. It fails when the benchmark
# reports an error or never reports at all (a crash).
execute_process(COMMAND ${BENCH} --benchmark_list_tests OUTPUT_VARIABLE names RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  file(WRITE ${OUT} "add_test(armsim_bench_cannot_list [=[${BENCH}]=] --benchmark_list_tests)\n")
  return()
endif()
string(REPLACE "\n" ";" names "${names}")
set(tests "")
foreach(name IN LISTS names)
  if(name STREQUAL "")
    continue()
  endif()
  string(APPEND tests
         "add_test([=[bench.${name}]=] [=[${BENCH}]=] [=[--benchmark_filter=^${name}$]=] --benchmark_min_time=1e-9)\n"
         "set_tests_properties([=[bench.${name}]=] PROPERTIES TIMEOUT 60 LABELS bench\n"
         "  PASS_REGULAR_EXPRESSION [=[(^|\n)${name} ]=] FAIL_REGULAR_EXPRESSION [=[ERROR OCCURRED]=])\n")
endforeach()
file(WRITE ${OUT} "${tests}")
