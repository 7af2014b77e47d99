# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let several checkouts share results, precompiled headers included.
    set(CMAKE_C_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
endif()

add_compile_definitions(NOMINMAX _WIN32_WINNT=0x0601)
if(VARO_TESTS)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

if(NOT VARO_SYMBOLS)
    add_link_options(-s)
endif()
# A library exports its own code, not that of the static libraries inside it.
add_link_options(LINKER:--exclude-libs,ALL LINKER:--no-insert-timestamp)

string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -lcomctl32 -lshlwapi -lversion -lwinmm -lmsimg32")

set(VARO_COMPILE_OPTIONS -O1 -Wall -Wextra -Werror -Wno-missing-field-initializers)
