# Shows that CheckLayers.cmake passes a tree that follows the table and fails one with a planted
# upward include, naming its line. Run as:
# cmake -DROOT=<source dir> -DWORK=<scratch folder> -P CheckLayersSelfTest.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/cmake")
file(COPY "${ROOT}/cmake/Layers.cmake" DESTINATION "${WORK}/cmake")
file(WRITE "${WORK}/core/base/Base.h" "#pragma once\n#include \"engine/core/Log.h\"\n")
file(WRITE "${WORK}/core/app/Mode.h" "#pragma once\n#include \"core/base/Base.h\"\n#include \"core/app/Other.h\"\n")
# Tests and benchmarks may include anything.
file(WRITE "${WORK}/tests/core/base/BaseTest.cpp" "#include \"core/app/Mode.h\"\n")
file(WRITE "${WORK}/bench/Bench.cpp" "#include \"core/app/Mode.h\"\n")

function(run_check expect_failure)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -P "${ROOT}/cmake/CheckLayers.cmake"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(check_output "${out}${err}" PARENT_SCOPE)
  if(expect_failure AND result EQUAL 0)
    message(FATAL_ERROR "The check passed a tree with an upward include:\n${out}${err}")
  elseif(NOT expect_failure AND NOT result EQUAL 0)
    message(FATAL_ERROR "The check failed a tree that follows the table:\n${out}${err}")
  endif()
endfunction()

run_check(FALSE)

# An upward include, one into a same-layer neighbour and a folder the table does not list.
file(WRITE "${WORK}/core/base/Planted.h" "#pragma once\n// planted\n#include \"core/app/Mode.h\"\n")
file(WRITE "${WORK}/core/utils/Helper.h" "#pragma once\n#include \"core/tiles/Tile.h\"\n")
file(WRITE "${WORK}/stray/Stray.cpp" "#include \"core/base/Base.h\"\n")
run_check(TRUE)
foreach(expected "core/base/Planted.h:3: #include \"core/app/Mode.h\"" "core/utils/Helper.h:2: #include \"core/tiles/Tile.h\""
                 "stray/Stray.cpp: its folder is not in the layer table" "3 line(s) against the layer table")
  string(FIND "${check_output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The check did not report \"${expected}\":\n${check_output}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "The layer check passes a clean tree and names every planted line")
