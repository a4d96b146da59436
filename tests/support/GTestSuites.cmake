# Writes CTest entries for a GoogleTest binary after each build: one entry per test suite, so the run
# starts one process per suite rather than one per test (a sanitizer build takes a while to start), and
# one per test for parameterised suites, whose cases are the long ones (a race per level).
#
# Inputs: TEST_EXECUTABLE, CTEST_FILE, TEST_ENVIRONMENT (one NAME=VALUE).
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE listed ERROR_VARIABLE listingErrors)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${listed}):\n${listingErrors}")
endif()
get_filename_component(binary "${TEST_EXECUTABLE}" NAME)
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(suite "")
foreach(line IN LISTS lines)
  # Drop the "# GetParam() = ..." and "# TypeParam = ..." notes.
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line STREQUAL "" OR line MATCHES "^Running main")
    continue()
  endif()
  if(NOT line MATCHES "^ ")
    string(REGEX REPLACE "\\.$" "" suite "${line}")
    if(NOT suite MATCHES "/")
      set(name "${suite}")
      string(APPEND script "add_test([=[${name}]=] [=[${TEST_EXECUTABLE}]=] [=[--gtest_filter=${suite}.*]=])\n")
      string(APPEND script "set_tests_properties([=[${name}]=] PROPERTIES ENVIRONMENT [=[${TEST_ENVIRONMENT}]=])\n")
    endif()
  elseif(suite MATCHES "/")
    string(STRIP "${line}" test)
    set(name "${suite}.${test}")
    string(APPEND script "add_test([=[${name}]=] [=[${TEST_EXECUTABLE}]=] [=[--gtest_filter=${name}]=])\n")
    string(APPEND script "set_tests_properties([=[${name}]=] PROPERTIES ENVIRONMENT [=[${TEST_ENVIRONMENT}]=])\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
