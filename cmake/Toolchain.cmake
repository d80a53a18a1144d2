# Language, warnings, sanitizers, and what keeps the build fast.

set(TW_ENGINE_OPTIMISATION -O1 CACHE STRING "Optimisation of base, engine and tools")
set(TW_GAME_OPTIMISATION -O0 CACHE STRING "Optimisation of game, stand-in and tests")
set(TW_SANITIZERS "" CACHE STRING "What -fsanitize= gets")
option(TW_FUZZ "Build the fuzz targets only" OFF)
option(TW_DEVELOPER_TOOLS "Build the developers' inspector into the client" ON)
# Folders of src/game and tests that only developer builds have.
set(TW_DEVELOPER_FOLDERS inspector)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# Thin archives only point at their objects, so one changed file does not copy its whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Battles must compute the same on every machine: no fused multiply-add, and integer sums wrap.
add_compile_options(-ffp-contract=off -fwrapv -g1 -ffunction-sections -pipe)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold -Wl,--gc-sections)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The three that are off misfire inside the standard library when g++ 12 optimises.
    add_compile_options(-Werror -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -fmax-errors=12)
    # Optimised, it takes a temporary string made from a constant array and added to for an overflow. The unoptimised
    # game of the development build keeps the check.
    if(NOT TW_GAME_OPTIMISATION STREQUAL "-O0")
        add_compile_options(-Wno-stringop-overflow)
    endif()
endif()

if(TW_SANITIZERS)
    add_compile_options(-fsanitize=${TW_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TW_SANITIZERS})
    if(TW_SANITIZERS MATCHES address)
        # The checks' own records hold millions of pointers: as a fixed-address program they need no relocations,
        # which makes each test program a third smaller.
        add_link_options(-no-pie)
    endif()
    # Each sanitized test program carries the checks' records for all the game it links, some 700 MB; packing their
    # line tables takes a ninth off, and the reports still name file and line.
    add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

# With relative paths, one cache serves every checkout, the precompiled headers included.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
