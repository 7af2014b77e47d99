# The libraries from outside, whose sources scripts/setup provides.

if(DEFINED ENV{VARO_CACHE})
    set(cache $ENV{VARO_CACHE})
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(cache $ENV{XDG_CACHE_HOME}/varo)
else()
    set(cache $ENV{HOME}/.cache/varo)
endif()
set(VARO_CACHE ${cache} CACHE PATH "Where scripts/setup keeps the sources of SQLite and Lua")
if(NOT EXISTS ${VARO_CACHE}/sqlite OR NOT EXISTS ${VARO_CACHE}/lua)
    message(FATAL_ERROR "Run scripts/setup first.")
endif()

add_library(sqlite STATIC ${VARO_CACHE}/sqlite/sqlite3.c)
target_include_directories(sqlite SYSTEM PUBLIC ${VARO_CACHE}/sqlite)
target_compile_definitions(sqlite PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0 SQLITE_DEFAULT_MEMSTATUS=0)
target_compile_options(sqlite PRIVATE -O2 -w)

# As C++, a script error is an exception, and unwinds our frames properly.
file(GLOB lua_sources ${VARO_CACHE}/lua/*.c)
set_source_files_properties(${lua_sources} PROPERTIES LANGUAGE CXX)
add_library(lua STATIC ${lua_sources})
target_include_directories(lua SYSTEM PUBLIC ${VARO_CACHE}/lua)
target_compile_options(lua PRIVATE -O2 -w)

# Linked in by itself, since the folder around it holds the build machine's own C headers.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
file(CREATE_LINK /usr/include/stb ${PROJECT_BINARY_DIR}/include/stb SYMBOLIC)
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/include)

if(VARO_TESTS)
    set(googletest /usr/src/googletest/googletest)
    add_library(gtest STATIC ${googletest}/src/gtest-all.cc)
    target_include_directories(gtest SYSTEM PUBLIC ${googletest}/include PRIVATE ${googletest})
    target_compile_options(gtest PRIVATE -O1 -w)
endif()
