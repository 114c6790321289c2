# Helpers shared by every folder's CMakeLists.txt.
#
#   tarno_library(<target> [DEPS <targets>...] [SYSTEM <libs>...])
#     A static library of all *.cpp files in the calling folder. Includes are written
#     from the roots src/ and the project root: "base/memory.h", "platform/text/cp850.h".
#
#   tarno_tests(<target> [DEPS <targets>...])
#     One GoogleTest executable of all *.cpp files in the calling tests folder, run by
#     ctest as one test. Tests run with TARNO_HOME set to the source tree's data/ folder and their working
#     directory in the build tree; fixtures are read through TARNO_FIXTURES. Every test
#     executable links tests/support and gets its own Reset_All_State (support/reset_all.h),
#     written from the libraries it links.

function(tarno_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
  if(ARG_SYSTEM)
    target_link_libraries(${name} PUBLIC ${ARG_SYSTEM})
  endif()
endfunction()

# Appends `target` to the global list _tarno_link_order after every library of the program
# or the platform that it links, directly or through others.
function(_tarno_link_order target)
  get_property(done GLOBAL PROPERTY _tarno_link_order)
  if(target IN_LIST done)
    return()
  endif()
  get_target_property(deps ${target} INTERFACE_LINK_LIBRARIES)
  if(deps)
    foreach(dep IN LISTS deps)
      if(dep MATCHES "^(tarno|platform)_" AND TARGET ${dep})
        _tarno_link_order(${dep})
      endif()
    endforeach()
  endif()
  set_property(GLOBAL APPEND PROPERTY _tarno_link_order ${target})
endfunction()

# Writes <binary dir>/reset_all.cpp: Reset_All_State calls the reset of every library in
# `libraries` and of those they link, the most dependent first.
function(_tarno_reset_all_source libraries out)
  set_property(GLOBAL PROPERTY _tarno_link_order "")
  foreach(lib IN LISTS libraries)
    if(TARGET ${lib})
      _tarno_link_order(${lib})
    endif()
  endforeach()
  get_property(order GLOBAL PROPERTY _tarno_link_order)
  list(REVERSE order)
  set(includes "")
  set(calls "")
  foreach(lib IN LISTS order)
    set(dir "")
    if(lib MATCHES "^tarno_(.+)$")
      set(dir ${CMAKE_MATCH_1})
    endif()
    if(dir AND EXISTS ${CMAKE_SOURCE_DIR}/src/${dir}/library.h)
      string(SUBSTRING ${dir} 0 1 first)
      string(TOUPPER ${first} first)
      string(SUBSTRING ${dir} 1 -1 rest)
      string(APPEND includes "#include \"${dir}/library.h\"\n")
      string(APPEND calls "  Reset_${first}${rest}_State();\n")
    elseif(lib STREQUAL "platform_winlib")
      string(APPEND includes "#include \"platform/winlib/testing.h\"\n")
      string(APPEND calls "  Winlib_Reset();\n")
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${out} CONTENT
"// Written by the build from the libraries this test executable links.
#include \"support/reset_all.h\"

${includes}
void Reset_All_State() {
${calls}}
")
endfunction()

# SHARDS n splits the cases into n ctest entries ${name}_0 ... (gtest's own sharding), so
# that ctest -j spreads an executable whose cases each run for seconds.
function(tarno_tests name)
  cmake_parse_arguments(ARG "" "SHARDS" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  _tarno_reset_all_source("${ARG_DEPS}" ${CMAKE_CURRENT_BINARY_DIR}/reset_all.cpp)
  add_executable(${name} ${srcs} ${CMAKE_CURRENT_BINARY_DIR}/reset_all.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tarno_test_support GTest::gtest
                        GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}
                             ${CMAKE_SOURCE_DIR}/tests)
  # One ctest entry per executable: a process start under the sanitizers costs more than
  # most single cases, so the cases of a folder run in one process (filter them with
  # --gtest_filter when working on one).
  set(env "TARNO_HOME=${CMAKE_SOURCE_DIR}/data;TARNO_FIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures;WINLIB_HEADLESS=1;GTEST_BRIEF=1")
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900 ENVIRONMENT "${env}")
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${name}_${i} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name}_${i} PROPERTIES TIMEOUT 900 ENVIRONMENT
      "${env};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()

# The cases of a test executable that need the real window (suites named ...InWindow) run
# once more in an entry of their own on a virtual X server (tools/in_xserver.sh starts and
# stops it); in the executable's own entry they skip, as WINLIB_HEADLESS is set there.
# A person's pace is slow: the typing cases of test_app act once the program waits, about a
# minute each under the sanitizers. On a loaded machine test_app's window cases together
# take ten minutes and more: the entry's limit leaves them three times that.
function(tarno_window_tests name)
  add_test(NAME ${name}_in_window
           COMMAND ${CMAKE_SOURCE_DIR}/tools/in_xserver.sh $<TARGET_FILE:${name}>
                   --gtest_filter=*InWindow*
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name}_in_window PROPERTIES TIMEOUT 1800 RUN_SERIAL TRUE ENVIRONMENT
    "TARNO_HOME=${CMAKE_SOURCE_DIR}/data;TARNO_FIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures;GTEST_BRIEF=1")
endfunction()
