# Run after a test program is linked (cmake -P): lists its tests and writes the CTest file that
# runs them, one process per suite. A test process under the sanitizers spends most of a short
# test's time starting (the dynamic loader and the sanitizers' set-up of some hundred shared
# libraries), so the many short tests of a suite share one start. The tests named in NAMED_FILE
# (the long ones with a measured cost) and disabled tests keep an entry of their own, as does the
# only test of a suite. A suite's entry fails when any of its tests fails; its output names it.
#
# Inputs: TEST_TARGET, TEST_EXECUTABLE, CTEST_FILE, TEST_WORKING_DIR, TEST_PROPERTIES (a list of
# property/value pairs for every entry), TEST_DISCOVERY_TIMEOUT (seconds), NAMED_FILE.

cmake_minimum_required(VERSION 3.20)

set(named "")
if(NAMED_FILE AND EXISTS "${NAMED_FILE}")
  file(READ "${NAMED_FILE}" named_text)
  string(REGEX MATCHALL "\\[=\\[[^]]+\\]=\\]" named_matches "${named_text}")
  foreach(m IN LISTS named_matches)
    string(REGEX REPLACE "^\\[=\\[(.*)\\]=\\]$" "\\1" m "${m}")
    list(APPEND named "${m}")
  endforeach()
endif()

if(NOT TEST_DISCOVERY_TIMEOUT)
  set(TEST_DISCOVERY_TIMEOUT 60)
endif()
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                WORKING_DIRECTORY "${TEST_WORKING_DIR}"
                TIMEOUT ${TEST_DISCOVERY_TIMEOUT}
                OUTPUT_VARIABLE listing
                ERROR_VARIABLE listing_error
                RESULT_VARIABLE listing_result)
if(NOT listing_result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${listing_result}):\n${listing}\n${listing_error}")
endif()

# The listing: a suite per line ("Suite." or "Prefix/Suite.", maybe followed by "  # TypeParam =
# ..."), its tests below it indented by two spaces (maybe followed by "  # GetParam() = ...").
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^Running main\\(\\)" OR line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^  ([^ #]+)")
    if(suite STREQUAL "")
      continue()
    endif()
    list(APPEND "tests_${suite_key}" "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^([^ #]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(MAKE_C_IDENTIFIER "${suite}" suite_key)
    if(NOT DEFINED "suite_${suite_key}")
      set("suite_${suite_key}" "${suite}")
      set("tests_${suite_key}" "")
      list(APPEND suites "${suite_key}")
    endif()
  endif()
endforeach()

set(properties "WORKING_DIRECTORY;${TEST_WORKING_DIR};${TEST_PROPERTIES}")
# Each value bracket-quoted, as CTest reads the file.
set(props_text "")
foreach(p IN LISTS properties)
  string(APPEND props_text " [==[${p}]==]")
endforeach()

set(out "# Written by cmake/SuiteTestsScript.cmake from ${TEST_TARGET}'s own listing.\n")
foreach(key IN LISTS suites)
  set(suite "${suite_${key}}")
  set(alone "")
  set(shared "")
  foreach(t IN LISTS "tests_${key}")
    set(full "${suite}.${t}")
    if(t MATCHES "^DISABLED_" OR suite MATCHES "^DISABLED_" OR full IN_LIST named)
      list(APPEND alone "${t}")
    else()
      list(APPEND shared "${t}")
    endif()
  endforeach()
  list(LENGTH shared shared_count)
  if(shared_count EQUAL 1)
    list(APPEND alone ${shared})
    set(shared "")
  endif()
  foreach(t IN LISTS alone)
    set(full "${suite}.${t}")
    string(APPEND out "add_test([==[${full}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${full}]==] --gtest_also_run_disabled_tests)\n")
    string(APPEND out "set_tests_properties([==[${full}]==] PROPERTIES${props_text} SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==])\n")
    if(t MATCHES "^DISABLED_" OR suite MATCHES "^DISABLED_")
      string(APPEND out "set_tests_properties([==[${full}]==] PROPERTIES DISABLED TRUE)\n")
    endif()
  endforeach()
  if(shared)
    # The suite's tests by a pattern, less the ones that run on their own. No skip pattern here:
    # one skipped test must not hide the others' results.
    set(filter "${suite}.*")
    if(alone)
      set(excluded "")
      foreach(t IN LISTS alone)
        list(APPEND excluded "${suite}.${t}")
      endforeach()
      list(JOIN excluded ":" excluded)
      string(APPEND filter "-${excluded}")
    endif()
    set(name "${suite}.*")
    string(APPEND out "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n")
    string(APPEND out "set_tests_properties([==[${name}]==] PROPERTIES${props_text})\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${out}")
