# How folders become targets. Sources are found by glob, so adding a file never touches a CMake file.

# tw_sources(<variable> <folder>...): every source below the folders, but for a program's main.cpp.
function(tw_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# tw_subfolders(<variable> <folder>): the names of the folder's subfolders that hold sources.
function(tw_subfolders variable folder)
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.cpp)
    list(FILTER names INCLUDE REGEX /)
    list(TRANSFORM names REPLACE "/.*" "")
    list(REMOVE_DUPLICATES names)
    set(${variable} ${names} PARENT_SCOPE)
endfunction()

# tw_flavour(<name> <options> <header>...): a precompiled header with the options that it was made under.
function(tw_flavour name options)
    add_library(pch_${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_compile_options(pch_${name} PRIVATE ${options})
    target_include_directories(pch_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(pch_${name} PRIVATE ${ARGN})
endfunction()

function(tw_use_flavour target name)
    get_target_property(options pch_${name} COMPILE_OPTIONS)
    set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}")
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM pch_${name})
endfunction()

# tw_library(<target> <flavour> SOURCES ... [LINK ...])
function(tw_library target flavour)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    tw_use_flavour(${target} ${flavour})
    target_link_libraries(${target} PUBLIC ${ARG_LINK})
endfunction()

# tw_layer(<layer> <flavour> <library>...): one library for each folder of src/<layer>, and tw_<layer> for them all.
# The folders of a layer call each other freely; mold resolves archives in any order.
function(tw_layer layer flavour)
    add_library(tw_${layer} INTERFACE)
    target_link_libraries(tw_${layer} INTERFACE ${ARGN})
    tw_subfolders(folders ${PROJECT_SOURCE_DIR}/src/${layer})
    if(NOT TW_DEVELOPER_TOOLS)
        list(REMOVE_ITEM folders ${TW_DEVELOPER_FOLDERS})
    endif()
    foreach(folder IN LISTS folders)
        tw_sources(sources ${PROJECT_SOURCE_DIR}/src/${layer}/${folder})
        tw_library(tw_${layer}_${folder} ${flavour} SOURCES ${sources} LINK ${ARGN})
        target_link_libraries(tw_${layer} INTERFACE tw_${layer}_${folder})
    endforeach()
endfunction()

set(standard <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <set> <string> <thread> <unordered_map> <variant> <vector>)
set(base <base/Event.h> <base/Fields.h> <base/Routine.h>)
tw_flavour(engine ${TW_ENGINE_OPTIMISATION} ${standard} ${base})
tw_flavour(game ${TW_GAME_OPTIMISATION} ${standard} ${base})
tw_flavour(tests ${TW_GAME_OPTIMISATION} ${standard} ${base} <gtest/gtest.h> <gmock/gmock.h>)
tw_flavour(standin "${TW_GAME_OPTIMISATION};${httplib_CFLAGS_OTHER}" ${standard} <nlohmann/json.hpp>)
