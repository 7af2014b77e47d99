# The functions with which a module describes itself. A module is a folder: all sources below it belong to it,
# and USES lists what it may call.

set(VARO_BIN ${PROJECT_BINARY_DIR}/bin)

# Everything that ships.
add_custom_target(product)

function(varo_compile_settings target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${VARO_COMPILE_OPTIONS}>")
    # CMake would define TARGET_EXPORTS, and the shared precompiled header would no longer fit.
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "" LINKER_LANGUAGE CXX)
endfunction()

# Compiles `header` once, for all targets that name `target` to varo_use_precompiled. CMake's own support writes the
# checkout's path into the result, so that ccache could share nothing between checkouts.
function(varo_precompile target header)
    set(folder ${PROJECT_BINARY_DIR}/precompiled)
    set(source ${folder}/${target}.h)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    get_directory_property(definitions COMPILE_DEFINITIONS)
    list(TRANSFORM definitions PREPEND -D)
    add_custom_command(OUTPUT ${source}.gch
        COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${CMAKE_CXX_COMPILER} ${definitions} -I${PROJECT_SOURCE_DIR} ${ARGN}
                ${CMAKE_CXX20_EXTENSION_COMPILE_OPTION} ${VARO_COMPILE_OPTIONS}
                -MD -MT ${source}.gch -MF ${source}.d -x c++-header -o ${source}.gch -c ${source}
        DEPENDS ${source} DEPFILE ${source}.d WORKING_DIRECTORY ${PROJECT_BINARY_DIR} VERBATIM)
    add_custom_target(${target} DEPENDS ${source}.gch)
endfunction()

function(varo_use_precompiled target precompiled)
    set(header ${PROJECT_BINARY_DIR}/precompiled/${precompiled}.h)
    add_dependencies(${target} ${precompiled})
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch;-include;${header}>")
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${header}.gch)
endfunction()

varo_precompile(precompiled cmake/Precompiled.h)

# Sets `out` to one script that includes all resource scripts below the current folder, if there are any. Compiled
# apart, each would number its icons and cursors from 1.
function(varo_folder_resources out)
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS *.rc)
    set(${out} "" PARENT_SCOPE)
    if(NOT scripts)
        return()
    endif()
    set(combined ${CMAKE_CURRENT_BINARY_DIR}/Resources.rc)
    list(TRANSFORM scripts REPLACE ".+" "#include \"\\0\"\n" OUTPUT_VARIABLE lines)
    string(JOIN "" lines ${lines})
    file(CONFIGURE OUTPUT ${combined} CONTENT "${lines}")
    # The resource compiler does not say what it has read.
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS *.h *.rc2 *.bmp *.ico *.cur *.avi)
    set_property(SOURCE ${combined} APPEND PROPERTY OBJECT_DEPENDS ${scripts} ${inputs})
    set(${out} ${combined} PARENT_SCOPE)
endfunction()

# Names the file of a program or library, and gives it its version resource; a program also gets the manifest.
function(varo_identify target name description)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        set(file_type VFT_APP)
        set(extension exe)
        # Without this CMake ignores a program's .def file.
        get_target_property(sources ${target} SOURCES)
        if(sources MATCHES "\\.def(;|$)")
            set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
        endif()
    else()
        set(file_type VFT_DLL)
        set(extension dll)
    endif()
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.version.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Version.rc.in ${script} @ONLY)
    target_sources(${target} PRIVATE ${script})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name})
endfunction()

# varo_module(TARGET KIND [FILE name DESCRIPTION text] [FOLDER subfolder] [SOURCES ...] [EXCEPT ...] [USES ...])
#   STATIC   code without process-wide state, linked into each user
#   OBJECTS  a part of a program or library that tests link too
#   SHARED   a DLL that exports all its symbols
#   LOADED   a DLL that is loaded by name, and exports what its .def file lists
#   PROGRAM  a Windows program
# SOURCES stands in for the folder's sources, EXCEPT leaves some out, and NO_RESOURCES the resource scripts.
function(varo_module target kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg "NO_RESOURCES" "FILE;DESCRIPTION;FOLDER" "SOURCES;EXCEPT;USES")
    set(sources ${arg_SOURCES})
    if(NOT sources)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.def)
        if(NOT arg_NO_RESOURCES)
            varo_folder_resources(resources)
            list(APPEND sources ${resources})
        endif()
    endif()
    foreach(file IN LISTS arg_EXCEPT)
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endforeach()

    if(kind STREQUAL "STATIC")
        add_library(${target} STATIC ${sources})
    elseif(kind STREQUAL "OBJECTS")
        add_library(${target} OBJECT ${sources})
    elseif(kind STREQUAL "SHARED")
        add_library(${target} SHARED ${sources})
        target_link_options(${target} PRIVATE LINKER:--export-all-symbols)
    elseif(kind STREQUAL "LOADED")
        add_library(${target} SHARED ${sources})
    elseif(kind STREQUAL "PROGRAM")
        add_executable(${target} WIN32 ${sources})
    else()
        message(FATAL_ERROR "${target}: unknown kind of module ${kind}")
    endif()

    varo_compile_settings(${target})
    varo_use_precompiled(${target} precompiled)
    target_link_libraries(${target} PUBLIC ${arg_USES})
    if(arg_FILE)
        varo_identify(${target} ${arg_FILE} "${arg_DESCRIPTION}")
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VARO_BIN}/${arg_FOLDER})
        add_dependencies(product ${target})
    endif()
endfunction()

# The C++ runtime goes beside the programs, so that the folder runs when it is copied to Windows.
file(MAKE_DIRECTORY ${VARO_BIN})
foreach(library libstdc++-6.dll libwinpthread-1.dll ${VARO_GCC_RUNTIME})
    if(NOT EXISTS ${VARO_BIN}/${library})
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        execute_process(COMMAND ${CMAKE_STRIP} -o ${VARO_BIN}/${library} ${path} COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
