# Build speed: a compiler cache when there is one, and one precompiled header
# for the program's targets and one for the test programs, each compiled once
# and reused by every target of its kind.
find_program(KYT_CCACHE ccache)
if(KYT_CCACHE)
  # Paths below the source folder are hashed relative to it, so a clone in
  # another folder (CI's) still hits the cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=true CCACHE_INODECACHE=true CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${KYT_CCACHE})
endif()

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
  endif()
endfunction()

# Programs record only the shared libraries they use, so a test program
# loads fewer libraries at start.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_link_options(LINKER:--as-needed)
endif()

# tools/test --sanitize: AddressSanitizer and UndefinedBehaviorSanitizer over
# every target, stopping at the first error.
option(KYT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KYT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
