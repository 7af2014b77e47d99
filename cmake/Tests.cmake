# The functions with which a folder of tests describes itself.

varo_precompile(precompiled_for_tests cmake/PrecompiledForTests.h -isystem ${googletest}/include)

function(varo_test_settings target)
    varo_compile_settings(${target})
    varo_use_precompiled(${target} precompiled_for_tests)
    target_link_libraries(${target} PUBLIC gtest ${ARGN})
endfunction()

# varo_test_library(TARGET [USES ...]): the folder's sources as fixtures that several test programs share.
function(varo_test_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_library(${target} STATIC ${sources})
    varo_test_settings(${target} ${arg_USES})
endfunction()

# varo_test_program(TARGET [SOURCES ...] [USES ...] [NEEDS ...]): the folder's own sources, and SOURCES, as a program
# in the folder's bin/. NEEDS names the targets that it starts or loads by name.
function(varo_test_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;NEEDS")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.rc *.def)
    add_executable(${target} ${sources} ${arg_SOURCES} $<TARGET_OBJECTS:testmain>)
    varo_test_settings(${target} ${arg_USES} support)
    varo_identify(${target} ${target} "Tests")
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY bin)
    add_dependencies(${target} menuprobe ${arg_NEEDS})
endfunction()

# varo_tests(...): the test program FOLDER_tests, with the arguments of varo_test_program. Each file named *Test.cpp
# runs in a sandbox of its own, labelled with the folder's name.
function(varo_tests)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME module)
    varo_test_program(${module}_tests ${ARGN})
    file(GLOB files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *Test.cpp)
    foreach(file IN LISTS files)
        cmake_path(GET file STEM name)
        add_test(NAME ${module}.${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/sandbox
            ${CMAKE_CURRENT_BINARY_DIR}/bin ${module}_tests.exe --file=${file})
        set_tests_properties(${module}.${name} PROPERTIES LABELS ${module} TIMEOUT 900)
    endforeach()
endfunction()

# varo_test_helper(TARGET PROGRAM|LIBRARY SOURCES ... [FOLDER subfolder] [USES ...]): a second binary for the folder's
# tests to start or load. Its sources lie in a subfolder.
function(varo_test_helper target kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "FOLDER" "SOURCES;USES")
    if(kind STREQUAL "PROGRAM")
        add_executable(${target} ${arg_SOURCES})
    else()
        add_library(${target} SHARED ${arg_SOURCES})
    endif()
    varo_compile_settings(${target})
    varo_use_precompiled(${target} precompiled)
    varo_identify(${target} ${target} "Test helper")
    target_link_libraries(${target} PRIVATE ${arg_USES})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY bin/${arg_FOLDER})
endfunction()
