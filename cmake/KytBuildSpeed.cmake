# Build speed: a compiler cache when there is one, and one precompiled header
# for the program's targets and one for the test programs, each compiled once
# and reused by every target of its kind.
find_program(KYT_CCACHE ccache)
if(KYT_CCACHE)
  # Paths below the source folder are hashed relative to it, so a clone in
  # another folder (CI's) still hits the cache. A header changed while a
  # compile reads it (a checkout during a build) keeps that result out of the
  # cache: stored under the new header, it would hand out an object built
  # from the old one.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=true CCACHE_INODECACHE=true CCACHE_SLOPPINESS=pch_defines,time_macros
    ${KYT_CCACHE})
endif()

# Line tables and function names are what a backtrace needs; the full debug
# information of every Qt type it would add costs a fifth of each unit's
# compile time. A debugging session builds with CMAKE_BUILD_TYPE=Debug.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")

option(KYT_PRECOMPILED_HEADERS "Precompile the common Qt and standard headers" ON)

function(kyt_precompiled_anchor name header)
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/Anchor.cpp)
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${header})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF KYT_PRECOMPILED_LIBS "${ARGN}")
  kyt_warnings(${name})
endfunction()

function(kyt_reuse_precompiled target anchor)
  if(KYT_PRECOMPILED_HEADERS)
    # The compiler takes a precompiled header only with the same definitions
    # and include folders it was made with: those of the anchor's libraries.
    get_target_property(libs ${anchor} KYT_PRECOMPILED_LIBS)
    target_link_libraries(${target} PRIVATE ${libs})
    target_precompile_headers(${target} REUSE_FROM ${anchor})
    # Loading a precompiled header costs seconds of page faults even in a file
    # that needs none, and the moc collection file autogen adds to a target is
    # empty in nearly all of them.
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# Unity builds: the sources of a target compiled in batches, each batch one
# translation unit, so the headers and inline code they share are compiled
# once per batch (a fifth of the processor time of one unit per file). A name
# defined in two files' anonymous namespaces does not compile in one batch,
# so file-local names are unique across their target.
# KYT_UNITY_BUILD=OFF gives one unit per file everywhere, quicker to rebuild
# while one file is worked on.
option(KYT_UNITY_BUILD "Compile the sources in batches" ON)
set(KYT_UNITY_BATCH_SIZE 32 CACHE STRING "Sources per unity batch")
set(KYT_UNITY_FOLDERS src tests)

function(kyt_unity_batches target)
  if(NOT KYT_UNITY_BUILD)
    return()
  endif()
  file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(folder ${KYT_UNITY_FOLDERS})
    if(here STREQUAL folder OR here MATCHES "^${folder}/")
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KYT_UNITY_BATCH_SIZE})
      # In a batch every source is an included file, and GCC then takes a
      # fixture in an anonymous namespace used as a base for a header's type
      # shared across units; the batch is one unit, so the warning is false.
      target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
      return()
    endif()
  endforeach()
endfunction()

# Programs record only the shared libraries they use, so a test program
# loads fewer libraries at start.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_link_options(LINKER:--as-needed)
  # The test programs carry the program's libraries with their debugging
  # information; LLVM's linker joins them several times faster than the
  # system's default one.
  find_program(KYT_LLD ld.lld)
  option(KYT_USE_LLD "Link with LLVM's linker when it is installed" ON)
  if(KYT_USE_LLD AND KYT_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# The static libraries are thin: they name their objects instead of copying
# them, which saves writing every object a second time.
if(CMAKE_AR MATCHES "(^|/)(gcc-)?ar$")
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endif()

# tools/test --sanitize: AddressSanitizer and UndefinedBehaviorSanitizer over
# every target, stopping at the first error.
option(KYT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KYT_SANITIZE)
  # Under the sanitizers GCC warns of array bounds on paths it cannot rule out
  # (a header read from Qt's shared empty array); the running checks watch
  # every access anyway.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
    -Wno-array-bounds)
  add_link_options(-fsanitize=address,undefined)
endif()
