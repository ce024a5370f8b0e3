# Helpers that give every target of the project the same compiler settings.

function(orx_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# orx_add_core_library(NAME SOURCES ... [DEPENDS ...])
# A Qt-free part of the core. It links only the standard library, SQLite and
# the core parts it names, and joins orx_core.
function(orx_add_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  orx_set_warnings(${name})
  target_link_libraries(orx_core INTERFACE ${name})
endfunction()

# orx_add_family_library(NAME SOURCES ... [DEPENDS ...])
# The core part of a terminal family: a core library that the family table
# in app/ links without being told.
function(orx_add_family_library name)
  orx_add_core_library(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ORX_FAMILY_LIBRARIES ${name})
endfunction()

# orx_add_test(NAME SOURCES ... LIBS ... [GUI])
# One GoogleTest program on the shared test support, discovered by CTest. GUI
# tests run offscreen with the GUI test main; every test runs under a fixed
# locale so that a plain ctest behaves the same everywhere.
function(orx_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} orx_test_support_gui)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} orx_test_support GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  orx_set_warnings(${name})
  # Every test finds its files from the configured paths, so it runs the same
  # from ctest and straight from bin/; the product databases lie beside it.
  target_compile_definitions(${name} PRIVATE
    ORX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ORX_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples"
    ORX_BUILD_DATA_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  set(environment "LC_ALL=C.UTF-8")
  if(ARG_GUI)
    list(APPEND environment "QT_QPA_PLATFORM=offscreen")
  endif()
  # The environment is set by running each test program through `cmake -E env`:
  # a list-valued ENVIRONMENT property does not survive gtest_discover_tests,
  # and the discovery run of a GUI test program needs the offscreen platform too.
  set_target_properties(${name} PROPERTIES
    CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${environment}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
