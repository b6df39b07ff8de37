# Helpers that turn a folder into a library or a test program.
# Sources are globbed per folder so that adding a file needs no CMake edit.

# project_library(<target> DIRS <dir>... [DEPS <target>...] [OUTSIDE_UNITY <file>...])
# With ID_UNITY_LIBS the library's files are compiled eight to a unit; OUTSIDE_UNITY names the
# files (relative to the project's root, as DIRS) whose file-local names or macros clash with
# another file's: they are compiled on their own.
function(project_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;OUTSIDE_UNITY" ${ARGN})
  # Kept for the check that DEPS match the includes (cmake/CheckLibraryDeps.cmake).
  set_property(GLOBAL APPEND PROPERTY PROJECT_LIBRARIES ${target})
  set_property(GLOBAL PROPERTY PROJECT_LIBRARY_DIRS_${target} ${ARG_DIRS})
  set_property(GLOBAL PROPERTY PROJECT_LIBRARY_DEPS_${target} ${ARG_DEPS})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp" "${PROJECT_SOURCE_DIR}/${dir}/detail/*.cpp")
    list(APPEND sources ${dir_sources})
  endforeach()
  if(sources)
    if(ID_SHARED_LIBS)
      add_library(${target} SHARED ${sources})
    else()
      add_library(${target} STATIC ${sources})
    endif()
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    project_unity_build(${target} ${ARG_OUTSIDE_UNITY})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  if(ID_SHARED_LIBS)
    project_static_deps(static_deps ${ARG_DEPS})
    if(sources)
      add_library(${target}_static STATIC EXCLUDE_FROM_ALL $<TARGET_OBJECTS:${target}>)
      target_include_directories(${target}_static PUBLIC "${PROJECT_SOURCE_DIR}")
      target_link_libraries(${target}_static PUBLIC ${static_deps})
    else()
      add_library(${target}_static INTERFACE)
      target_include_directories(${target}_static INTERFACE "${PROJECT_SOURCE_DIR}")
      target_link_libraries(${target}_static INTERFACE ${static_deps})
    endif()
  endif()
endfunction()

# With ID_SHARED_LIBS every library also has a static copy, <target>_static, archived from the
# library's own objects (nothing is compiled twice) and linking the static copies of what it
# links; a program that must hold only the code it calls links those (project_tests(... STATIC)).
# project_static_deps(<out> <dep>...) names the static copy of each dependency that has one and
# keeps the others (the system's libraries) as they are.
function(project_static_deps out)
  set(mapped)
  foreach(dep IN LISTS ARGN)
    list(APPEND mapped "$<IF:$<TARGET_EXISTS:${dep}_static>,${dep}_static,${dep}>")
  endforeach()
  set(${out} ${mapped} PARENT_SCOPE)
endfunction()

# project_unity_build(<target> [<file outside the units>...])
# A library's files share most of their headers: compiled eight to a unit (ID_UNITY_LIBS) the
# libraries build in a fraction of the CPU time. The named files (relative to the project's root)
# stay out of the units.
function(project_unity_build target)
  if(NOT ID_UNITY_LIBS)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ID_UNITY_LIBS_BATCH})
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS "${PROJECT_SOURCE_DIR}/${file}")
      message(FATAL_ERROR "${target}: OUTSIDE_UNITY names a file that does not exist: ${file}")
    endif()
    set_source_files_properties("${PROJECT_SOURCE_DIR}/${file}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
  # Included into a unit, a file's types in its unnamed namespace read to GCC as a header's, and
  # every member of such a type would be warned about.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# project_sub_libraries(<dir>)
# Adds every sub-folder of <dir> that has a CMakeLists.txt of its own: the factory price
# integrations, one library per prices/<factory>/ (its CMakeLists.txt defines prices_<factory>
# with project_library over prices/<factory> and its sub-folders).
function(project_sub_libraries dir)
  file(GLOB lists CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*/CMakeLists.txt")
  foreach(list IN LISTS lists)
    get_filename_component(sub "${list}" DIRECTORY)
    add_subdirectory("${sub}")
  endforeach()
endfunction()

# project_tests(<target> [STATIC] DIRS <dir>... LIBS <target>... [TIMEOUT <s>] [COST <n>]
#               [PROPERTIES <name> <value>...])
# Every *Test.cpp in the folders becomes part of one GoogleTest program. A long program sets a
# longer TIMEOUT and a COST, so that a parallel run starts its tests first; PROPERTIES are more
# CTest properties of each of its tests (a fixture they need, their environment). STATIC links the
# libraries' static copies where the libraries are shared (ID_SHARED_LIBS): the program then holds
# only the files it calls, as the program itself does.
function(project_tests target)
  cmake_parse_arguments(ARG "STATIC" "TIMEOUT;COST" "DIRS;LIBS;PROPERTIES" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 900)
  endif()
  set(extra_properties)
  if(ARG_COST)
    set(extra_properties COST ${ARG_COST})
  endif()
  list(APPEND extra_properties ${ARG_PROPERTIES})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${dir_sources})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  # Test files share most of their headers: compiled sixteen to a unit (ID_UNITY_TESTS_BATCH)
  # they build in well under half the time. A file keeps its own names in a namespace of its own;
  # one whose names still clash with another's opts out with the source property
  # SKIP_UNITY_BUILD_INCLUSION.
  if(ID_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ID_UNITY_TESTS_BATCH})
    # Included into a unit, a file's own fixtures (in its unnamed namespace) read to GCC as a
    # header's, and every test on one of them would be warned about.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  # Little debug info for test bodies: line tables are enough for failures and stack traces. Under
  # the sanitizers the test bodies are not optimised: instrumented, optimised test code takes twice
  # the compile time of the rest, and the code under test keeps the build's own level.
  target_compile_options(${target} PRIVATE -g1 $<$<CONFIG:Sanitize>:-O0>)
  set(libs ${ARG_LIBS} test_support)
  if(ARG_STATIC AND ID_SHARED_LIBS)
    project_static_deps(libs ${libs})
  endif()
  target_link_libraries(${target} PRIVATE ${libs} GTest::gtest GTest::gmock GTest::gtest_main)
  # A road test of the whole program may take minutes under the sanitizers on a busy machine; a
  # hung one is still stopped. A value-parameterised test is named by its parameter's name alone,
  # without the printed value (bytes of a struct, addresses among them): its name stays the same
  # from build to build, and CTest's cost data, a line of words per test, can read it.
  project_suite_tests(${target} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ${extra_properties})
endfunction()

# Lists a test program's tests after it is linked and runs them through CTest a suite to a process
# (cmake/SuiteTestsScript.cmake): the long tests named in tests/TestCosts.cmake and disabled ones
# keep an entry each. Test names are printed without parameter values, as `NO_PRETTY_VALUES`
# prints them, so that they stay the same from build to build.
set(PROJECT_SUITE_TESTS_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/SuiteTestsScript.cmake")
function(project_suite_tests target)
  cmake_parse_arguments(ARG "" "" "PROPERTIES" ${ARGN})
  set(ctest_tests_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(ctest_include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  # A change of the list of long tests links the program again, which lists its tests again.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/tests/TestCosts.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS "${ctest_tests_file}"
    COMMAND "${CMAKE_COMMAND}" -D "TEST_TARGET=${target}" -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
            -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}" -D "TEST_PROPERTIES=${ARG_PROPERTIES}"
            -D "TEST_DISCOVERY_TIMEOUT=60" -D "NAMED_FILE=${PROJECT_SOURCE_DIR}/tests/TestCosts.cmake"
            -D "CTEST_FILE=${ctest_tests_file}" -P "${PROJECT_SUITE_TESTS_SCRIPT}"
    VERBATIM)
  file(WRITE "${ctest_include_file}"
    "if(EXISTS \"${ctest_tests_file}\")\n"
    "  include(\"${ctest_tests_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${ctest_include_file}")
endfunction()

# Writes every library's folders and DEPS to <file>, for cmake/CheckLibraryDeps.cmake; called once
# after all libraries are defined.
function(write_project_libraries file)
  get_property(libraries GLOBAL PROPERTY PROJECT_LIBRARIES)
  set(text "set(PROJECT_LIBRARIES \"${libraries}\")\n")
  foreach(library IN LISTS libraries)
    get_property(dirs GLOBAL PROPERTY PROJECT_LIBRARY_DIRS_${library})
    get_property(deps GLOBAL PROPERTY PROJECT_LIBRARY_DEPS_${library})
    string(APPEND text "set(PROJECT_LIBRARY_DIRS_${library} \"${dirs}\")\n")
    string(APPEND text "set(PROJECT_LIBRARY_DEPS_${library} \"${deps}\")\n")
  endforeach()
  file(WRITE "${file}" "${text}")
endfunction()
