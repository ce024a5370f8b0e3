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

# orx_add_family(NAME)
# A terminal family is one folder: every source file in it is the family's
# core library orx_<NAME>, every one in its ui/ folder joins orx_gui. A
# folder without sources yet adds nothing.
function(orx_add_family family)
  file(GLOB core_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB gui_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
  if(NOT core_sources)
    return()
  endif()
  list(SORT core_sources)
  orx_add_family_library(orx_${family}
    SOURCES ${core_sources}
    DEPENDS orx_model orx_engine orx_forms orx_results orx_placement)
  if(gui_sources)
    list(SORT gui_sources)
    target_sources(orx_gui PRIVATE ${gui_sources})
  endif()
endfunction()

# orx_add_family_tests(NAME)
# The tests of a terminal family, from its folder under tests/: the *Test.cpp
# files make orx_<NAME>_tests (on the family, the command line and the built
# databases), those in ui/ make orx_<NAME>_gui_tests, and every check_*.py is
# an independent Python check run by CTest.
function(orx_add_family_tests family)
  file(GLOB core_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  file(GLOB gui_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*Test.cpp)
  file(GLOB python_checks CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/check_*.py)
  if(core_tests)
    list(SORT core_tests)
    orx_add_test(orx_${family}_tests SOURCES ${core_tests} LIBS orx_cli)
    add_dependencies(orx_${family}_tests orx_databases)
  endif()
  if(gui_tests)
    list(SORT gui_tests)
    orx_add_test(orx_${family}_gui_tests SOURCES ${gui_tests} LIBS orx_gui orx_cli GUI)
    add_dependencies(orx_${family}_gui_tests orx_databases)
  endif()
  if(python_checks)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    list(SORT python_checks)
    foreach(check IN LISTS python_checks)
      cmake_path(GET check STEM check_name)
      # -B keeps the source tree free of bytecode.
      add_test(NAME orx_${family}_${check_name}
               COMMAND ${Python3_EXECUTABLE} -B ${check}
               WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    endforeach()
  endif()
endfunction()
