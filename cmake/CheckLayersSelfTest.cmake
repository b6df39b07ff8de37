# Shows that CheckLayers.cmake and CheckModelIncludes.cmake pass a scratch tree that follows the
# table and name every line of each kind of planted include that breaks it: quoted, angled,
# relative, through a macro (defined beside it or in another header), one the check cannot read,
# inside the engine, between factory price integrations, and in folders a name-based skip would
# miss. Run as: cmake -DROOT=<source dir> -DWORK=<scratch folder> -P CheckLayersSelfTest.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/cmake")
file(COPY "${ROOT}/cmake/Layers.cmake" DESTINATION "${WORK}/cmake")
# Three engine libraries, linked math <- core <- render, and the price libraries, one per factory.
function(write_libraries extra_libraries extra_lines)
  file(WRITE "${WORK}/ProjectLibraries.cmake" "set(PROJECT_LIBRARIES \"engine_math;engine_core;engine_render;prices_model;prices;prices_acme;prices_beta${extra_libraries}\")
set(PROJECT_LIBRARY_DIRS_engine_math \"engine/math\")
set(PROJECT_LIBRARY_DEPS_engine_math \"\")
set(PROJECT_LIBRARY_DIRS_engine_core \"engine/core\")
set(PROJECT_LIBRARY_DEPS_engine_core \"engine_math;Threads::Threads\")
set(PROJECT_LIBRARY_DIRS_engine_render \"engine/render\")
set(PROJECT_LIBRARY_DEPS_engine_render \"engine_core\")
set(PROJECT_LIBRARY_DIRS_prices_model \"prices/model\")
set(PROJECT_LIBRARY_DEPS_prices_model \"\")
set(PROJECT_LIBRARY_DIRS_prices \"prices\")
set(PROJECT_LIBRARY_DEPS_prices \"prices_model\")
set(PROJECT_LIBRARY_DIRS_prices_acme \"prices/acme\")
set(PROJECT_LIBRARY_DEPS_prices_acme \"prices;prices_model\")
set(PROJECT_LIBRARY_DIRS_prices_beta \"prices/beta\")
set(PROJECT_LIBRARY_DEPS_prices_beta \"prices\")
${extra_lines}")
endfunction()
write_libraries("" "")

function(plant path text)
  file(WRITE "${WORK}/${path}" "${text}")
endfunction()

# A tree that follows the table.
plant(engine/math/Vector.h "#pragma once\n")
plant(engine/core/Log.h "#pragma once\n#include \"engine/math/Vector.h\"\n")
plant(engine/core/detail/LogSink.cpp "#include \"engine/core/Log.h\"\n")
plant(engine/render/Material.h "#pragma once\n#include \"engine/core/Log.h\"\n#include <engine/math/Vector.h>\n")
plant(core/base/Base.h "#pragma once\n#include \"engine/core/Log.h\"\n#include <vector>\n#include <net/if.h>\n")
plant(core/base/Names.h "#pragma once\n#define BASE_HEADER \"core/base/Base.h\"\n#define APP_MODE \"core/app/Mode.h\"\n")
plant(core/app/Other.h "#pragma once\n")
plant(core/app/Mode.h "#pragma once
#include \"core/base/Base.h\"
#include \"Other.h\"
#include \"../base/Base.h\"
#include <core/base/Base.h>
#include\"core/base/Names.h\"
#include BASE_HEADER
#include FT_FREETYPE_H  // a library header's macro
#include \"core/app/Other.h\" // a[0]
")
plant(catalog/model/Preset.cpp "#include \"catalog/model/Preset.h\"\n#include \"engine/core/Log.h\"\n")
plant(catalog/model/Preset.h "#pragma once\n")
plant(prices/Pricing.h "#pragma once\n#include \"prices/model/Price.h\"\n")
plant(prices/model/Price.h "#pragma once\n")
plant(prices/acme/Acme.h "#pragma once\n#include \"prices/Pricing.h\"\n#include \"prices/acme/detail/AcmeRules.h\"\n")
plant(prices/acme/detail/AcmeRules.h "#pragma once\n#include \"prices/model/Price.h\"\n")
plant(prices/beta/Beta.h "#pragma once\n#include \"prices/Pricing.h\"\n")
# Tests and benchmarks may include anything; the build folder the check is told of and other
# CMake build trees are not sources.
plant(tests/core/base/BaseTest.cpp "#include \"core/app/Mode.h\"\n")
plant(bench/Bench.cpp "#include \"core/app/Mode.h\"\n")
plant(out/generated/Generated.cpp "#include \"core/app/Mode.h\"\n")
plant(build-asan/CMakeCache.txt "\n")
plant(build-asan/CMakeFiles/CompilerId.cpp "#include \"core/app/Mode.h\"\n")

function(run_check script expect_failure)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -DBUILD=${WORK}/out
                          -DLIBRARIES=${WORK}/ProjectLibraries.cmake -P "${ROOT}/cmake/${script}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(check_output "${out}${err}" PARENT_SCOPE)
  if(expect_failure AND result EQUAL 0)
    message(FATAL_ERROR "${script} passed a tree with planted includes:\n${out}${err}")
  elseif(NOT expect_failure AND NOT result EQUAL 0)
    message(FATAL_ERROR "${script} failed a tree that follows the table:\n${out}${err}")
  endif()
endfunction()

function(expect_reported)
  foreach(expected IN LISTS ARGN)
    string(FIND "${check_output}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "The check did not report \"${expected}\":\n${check_output}")
    endif()
  endforeach()
endfunction()

run_check(CheckLayers.cmake FALSE)
run_check(CheckModelIncludes.cmake FALSE)
run_check(CheckLibraryDeps.cmake FALSE)

# One line of each kind; every one must be named.
plant(core/base/Planted.h "#pragma once\n// planted\n#include \"core/app/Mode.h\"\n")
plant(core/utils/Helper.h "#pragma once\n#include \"core/tiles/Tile.h\"\n")
plant(stray/Stray.cpp "#include \"core/base/Base.h\"\n")
plant(buildtools/Tool.cpp "#include \"core/base/Base.h\"\n")
plant(core/base/Angled.h "#pragma once\n#include <core/app/Mode.h>\n")
plant(core/base/Relative.h "#pragma once\n#include \"../app/Mode.h\"\n")
plant(core/base/Tight.h "#pragma once\n#include\"core/app/Mode.h\"\n")
plant(core/base/Macro.h "#pragma once\n#define MODE_HEADER <core/app/Mode.h>\n#include MODE_HEADER\n")
plant(core/base/Named.cpp "#include \"core/base/Names.h\"\n#include APP_MODE\n")
plant(core/base/Stringized.h "#pragma once\n#define STRINGIZE(x) #x\n#include STRINGIZE(core/app/Mode.h)\n")
plant(core/base/Bracket.h "#pragma once\n#include \"core/base/Base.h\" // a[\n#include \"core/app/Mode.h\"\n")
plant(core/base/Extra.hpp "#pragma once\n#include \"core/app/Mode.h\"\n")
plant(engine/core/Upward.h "#pragma once\n#include \"engine/render/Material.h\"\n")
plant(prices/Factories.h "#pragma once\n#include \"prices/acme/Acme.h\"\n")
plant(CMakeLists.txt "add_compile_definitions(CONFIG_HEADER=\"core/app/Mode.h\")\n")
plant(core/base/Config.h "#pragma once\n#include CONFIG_HEADER\n")
plant(prices/beta/UsesAcme.h "#pragma once\n#include \"prices/acme/Acme.h\"\n")
run_check(CheckLayers.cmake TRUE)
expect_reported(
  "core/base/Planted.h:3: #include \"core/app/Mode.h\"  <- layer"
  "core/utils/Helper.h:2: #include \"core/tiles/Tile.h\"  <- layer"
  "stray/Stray.cpp: its folder is not in the layer table"
  "buildtools/Tool.cpp: its folder is not in the layer table"
  "core/base/Angled.h:2: #include <core/app/Mode.h>  <- layer"
  "core/base/Relative.h:2: #include \"../app/Mode.h\"  <- layer"
  "core/base/Tight.h:2: #include\"core/app/Mode.h\"  <- layer"
  "core/base/Macro.h:3: #include MODE_HEADER  <- layer"
  "core/base/Named.cpp:2: #include APP_MODE  <- layer"
  "core/base/Stringized.h:3: #include STRINGIZE(core/app/Mode.h)  <- the check cannot read"
  "core/base/Bracket.h:3: #include \"core/app/Mode.h\"  <- layer"
  "core/base/Extra.hpp:2: #include \"core/app/Mode.h\"  <- layer"
  "engine/core/Upward.h:2: #include \"engine/render/Material.h\"  <- engine_render, which engine_core does not link"
  "prices/Factories.h:2: #include \"prices/acme/Acme.h\"  <- layer"
  "prices/beta/UsesAcme.h:2: #include \"prices/acme/Acme.h\"  <- layer"
  "core/base/Config.h:2: #include CONFIG_HEADER  <- the check cannot read an include through CONFIG_HEADER, which CMakeLists.txt defines"
  "16 line(s) against the layer table")
foreach(skipped "out/generated" "build-asan" "tests/" "bench/")
  string(FIND "${check_output}" "${skipped}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The check read ${skipped}, which it skips:\n${check_output}")
  endif()
endforeach()

# A factory folder without a library of its own, and one library over two factories.
plant(prices/gamma/Gamma.h "#pragma once\n")
write_libraries(";prices_mixed" "set(PROJECT_LIBRARY_DIRS_prices_mixed \"prices/delta;prices/epsilon\")\n")
run_check(CheckLibraryDeps.cmake TRUE)
expect_reported(
  "prices/gamma: holds sources but is the folder of no library"
  "prices_mixed: its folders lie in more than one entry of the layer table (prices/delta/, prices/epsilon/)"
  "prices_beta: includes headers of prices_acme but its DEPS do not name it")

# Model sources, .cpp files as well as headers.
plant(catalog/model/Preset.cpp "#include \"catalog/model/Preset.h\"\n#include <engine/render/Material.h>\n")
plant(catalog/model/Preset.h "#pragma once\n#define RENDER_MATERIAL \"engine/render/Material.h\"\n#include RENDER_MATERIAL\n")
# The project records reach no world: of the engine, its core and math alone.
plant(engine/scene/World.h "#pragma once\n#include \"engine/core/Log.h\"\n")
plant(scene/records/Record.h "#pragma once\n#include \"engine/core/Log.h\"\n#include \"engine/scene/World.h\"\n")
run_check(CheckModelIncludes.cmake TRUE)
expect_reported(
  "catalog/model/Preset.cpp:2: #include <engine/render/Material.h>  <- a header under engine/render/"
  "catalog/model/Preset.h:3: #include RENDER_MATERIAL  <- a header under engine/render/"
  "scene/records/Record.h:3: #include \"engine/scene/World.h\"  <- an engine header beyond engine/core and engine/math")

file(REMOVE_RECURSE "${WORK}")
message(STATUS "The layer checks pass a clean tree and name every planted line")
