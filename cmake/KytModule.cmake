# One static library per source folder: every .cpp/.h in the folder, or in the
# job folders FOLDERS names below it, with the warnings every target of the
# program builds with.
function(kyt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Woverloaded-virtual -Wcast-align)
endfunction()

function(kyt_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;FOLDERS" ${ARGN})
  set(folders ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_FOLDERS)
    list(TRANSFORM ARG_FOLDERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE folders)
  endif()
  set(patterns ${folders})
  list(TRANSFORM patterns APPEND /*.cpp OUTPUT_VARIABLE cpp_patterns)
  list(TRANSFORM patterns APPEND /*.h OUTPUT_VARIABLE h_patterns)
  file(GLOB sources CONFIGURE_DEPENDS ${cpp_patterns} ${h_patterns})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  kyt_warnings(${name})
  kyt_reuse_precompiled(${name} kyt_pch_program)
  kyt_unity_batches(${name})
  kyt_moc_when_needed(${name})
endfunction()

# Test code is compiled on every CI run and never shipped: no optimisation and
# no debug information halve its compile time (the program's own libraries
# that it links keep theirs). Every test-side target
# (test programs, drivers, probes, their libraries) shares the tests'
# precompiled header.
function(kyt_test_flags target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O0 -g0>)
  if(NOT target STREQUAL kyt_pch_tests)
    kyt_reuse_precompiled(${target} kyt_pch_tests)
  endif()
  kyt_moc_when_needed(${target})
endfunction()

# Most targets declare no Qt object of their own, and moc's run and its
# collection file cost them more than a second each for nothing. A source
# that declares one includes its moc file ("moc_Name.cpp") itself, so the
# code moc writes compiles in the source's batch with the precompiled header
# rather than in a collection file of its own. The
# sources are read when CMake configures: a Q_OBJECT added to a file of a
# target that had none takes effect at the next configure (a file added or
# removed starts one; `cmake build` does too).
function(kyt_moc_when_needed target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
    file(STRINGS ${source} declarations REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
    if(declarations)
      return()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# A program the end-to-end tests run (a driver of the program or a probe),
# built beside the test programs with their flags.
function(kyt_test_program name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  kyt_warnings(${name})
  kyt_test_flags(${name})
endfunction()

# A test program per test folder: every .cpp in the folder, or in the job
# folders FOLDERS names below it (each also an include folder).
# LABELS integration marks tests that need the development platform's services;
# SHARES_DATABASE, those that read or write its demo rows. Each test process
# works on a copy of its own of the development database (DevDatabaseFixture),
# so they run side by side.
# A test program runs as one test, all its cases in one process: starting a
# process costs about a quarter of a second of library loading, more than most
# cases take. PROCESS_PER_CASE gives each case its own process and its own
# test, discovered by CTest when the tests run: for the end-to-end cases, which
# run the program for seconds each and then wait side by side, and for cases
# that leave behind what a later case in the same process trips over.
function(kyt_test name)
  cmake_parse_arguments(ARG "SHARES_DATABASE;PROCESS_PER_CASE" "" "DEPENDS;LABELS;FOLDERS" ${ARGN})
  set(folders ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_FOLDERS)
    list(TRANSFORM ARG_FOLDERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE folders)
  endif()
  list(TRANSFORM folders APPEND /*.cpp OUTPUT_VARIABLE cpp_patterns)
  list(TRANSFORM folders APPEND /*.h OUTPUT_VARIABLE h_patterns)
  file(GLOB sources CONFIGURE_DEPENDS ${cpp_patterns} ${h_patterns})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${folders})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} kyt_qt_test GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  kyt_warnings(${name})
  kyt_test_flags(${name})
  kyt_unity_batches(${name})
  set(labels unit)
  if(ARG_LABELS)
    set(labels ${ARG_LABELS})
  endif()
  if(ARG_PROCESS_PER_CASE)
    gtest_discover_tests(${name}
      PROPERTIES LABELS "${labels}"
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      NO_PRETTY_VALUES)
  else()
    # A whole program takes longer than any one case: with no timings of an
    # earlier run, CTest starts the programs first and fills the slots that
    # free up with the cases.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${labels}" COST 100)
  endif()
endfunction()
