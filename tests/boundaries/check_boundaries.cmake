# The layers' boundaries, checked on the sources: window/ states the rules and never reaches a Qt
# widget or converts a unit itself (forms/ does that), and forms/ stands alone, without the
# engine. Run as: cmake -DSOURCE_DIR=<repository> -P check_boundaries.cmake
# Fails with one line per use found. How an #include is spelled (bare, from the repository's
# root, quotes or angle brackets) does not matter.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(faults "")

# The file's lines, one list entry each, without their // comments: a comment that names a widget
# uses none. Each entry starts with "|", so that no line is an empty entry and entry n is line n;
# characters that CMake's lists give a meaning to are replaced first (nothing looked for has them).
function(code_lines file out)
    file(READ "${file}" text)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "[" "<open>" text "${text}")
    string(REPLACE "]" "<close>" text "${text}")
    string(REPLACE "\\" "<backslash>" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(code "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "//.*$" "" line "${line}")
        list(APPEND code "|${line}")
    endforeach()
    set(${out} "${code}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE window_sources RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/window/*.cpp" "${SOURCE_DIR}/window/*.h")
foreach(source IN LISTS window_sources)
    code_lines("${SOURCE_DIR}/${source}" code)
    set(number 0)
    foreach(line IN LISTS code)
        math(EXPR number "${number} + 1")
        foreach(use "QWidget" "widget\\(\\)" "toPixels")
            if(line MATCHES "${use}")
                string(REPLACE "\\" "" shown "${use}")
                list(APPEND faults "${source}:${number}: window/ uses ${shown}")
            endif()
        endforeach()
    endforeach()
endforeach()

# An engine header is any header in engine/; forms/ includes none of them, under any spelling.
file(GLOB engine_headers RELATIVE "${SOURCE_DIR}/engine" "${SOURCE_DIR}/engine/*.h")
file(GLOB_RECURSE forms_sources RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/forms/*.cpp" "${SOURCE_DIR}/forms/*.h")
foreach(source IN LISTS forms_sources)
    code_lines("${SOURCE_DIR}/${source}" code)
    set(number 0)
    foreach(line IN LISTS code)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^\\|[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")
            continue()
        endif()
        set(included "${CMAKE_MATCH_1}")
        get_filename_component(name "${included}" NAME)
        get_filename_component(folder "${included}" DIRECTORY)
        # A bare name is an engine header unless forms/ has a file of its own by that name.
        if(name IN_LIST engine_headers AND
           (folder MATCHES "(^|/)engine$" OR
            (folder STREQUAL "" AND NOT EXISTS "${SOURCE_DIR}/forms/${name}")))
            list(APPEND faults "${source}:${number}: forms/ includes the engine header ${included}")
        endif()
    endforeach()
endforeach()

if(EXISTS "${SOURCE_DIR}/forms/CMakeLists.txt")
    file(READ "${SOURCE_DIR}/forms/CMakeLists.txt" forms_build)
    if(forms_build MATCHES "mervane_engine")
        list(APPEND faults "forms/CMakeLists.txt: forms/ links the engine")
    endif()
endif()

if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "Boundaries crossed:\n${report}")
endif()
message(STATUS "Boundaries kept: window/ uses no widget or unit, forms/ no engine")
