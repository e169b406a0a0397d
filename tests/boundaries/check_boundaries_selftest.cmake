# The boundary check can fail: run on small made-up trees, it refuses each kind of crossing,
# whatever the spelling of an #include, and accepts a tree that keeps to the boundaries.
# Run as: cmake -DCHECK=<check_boundaries.cmake> -DWORK_DIR=<scratch folder> -P <this file>
cmake_minimum_required(VERSION 3.25)

# A tree with engine/judge.h, forms/ with its own form.h, and the given two sources.
function(make_tree root window_source forms_source)
    file(REMOVE_RECURSE "${root}")
    file(WRITE "${root}/engine/judge.h" "#pragma once\n")
    file(WRITE "${root}/forms/form.h" "#pragma once\n")
    file(WRITE "${root}/forms/CMakeLists.txt" "add_library(mervane_forms STATIC form.cpp)\n")
    file(WRITE "${root}/window/frmtalbry.cpp" "${window_source}")
    file(WRITE "${root}/forms/form.cpp" "${forms_source}")
endfunction()

function(run_check root result output)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${root} -P "${CHECK}"
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${result} "${code}" PARENT_SCOPE)
    set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

set(clean_window "#include \"form.h\"\n// No QWidget here, nor widget() or toPixels: comments are no use.\nvoid f() {}\n")
set(clean_forms "#include \"form.h\"\n#include <QWidget>\n#include \"forms/form.h\"\n")

function(expect_refused name window_source forms_source expected)
    make_tree("${WORK_DIR}/tree" "${window_source}" "${forms_source}")
    run_check("${WORK_DIR}/tree" code out)
    if(code EQUAL 0 OR NOT out MATCHES "${expected}")
        message(FATAL_ERROR "case \"${name}\": expected a failure saying \"${expected}\", got "
                            "status ${code}:\n${out}")
    endif()
endfunction()

expect_refused("QWidget" "#include <QWidget>\n" "${clean_forms}"
               "frmtalbry.cpp:1: window/ uses QWidget")
expect_refused("widget()" "\nvoid f() { Txt.widget()->hide(); }\n" "${clean_forms}"
               "frmtalbry.cpp:2: window/ uses widget\\(\\)")
expect_refused("toPixels" "int p = forms::toPixels(135, 96);\n" "${clean_forms}"
               "frmtalbry.cpp:1: window/ uses toPixels")
expect_refused("bare include" "${clean_window}" "#include \"judge.h\"\n"
               "form.cpp:1: forms/ includes the engine header judge.h")
expect_refused("rooted include" "${clean_window}" "\n#include \"engine/judge.h\"\n"
               "form.cpp:2: forms/ includes the engine header engine/judge.h")
expect_refused("angle include" "${clean_window}" "  #  include <judge.h>\n"
               "form.cpp:1: forms/ includes the engine header judge.h")

make_tree("${WORK_DIR}/tree" "${clean_window}" "${clean_forms}")
file(APPEND "${WORK_DIR}/tree/forms/CMakeLists.txt"
     "target_link_libraries(mervane_forms PRIVATE mervane_engine)\n")
run_check("${WORK_DIR}/tree" code out)
if(code EQUAL 0 OR NOT out MATCHES "forms/ links the engine")
    message(FATAL_ERROR "case \"links the engine\": not refused, status ${code}:\n${out}")
endif()

make_tree("${WORK_DIR}/tree" "${clean_window}" "${clean_forms}")
run_check("${WORK_DIR}/tree" code out)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "a tree that keeps the boundaries was refused:\n${out}")
endif()
message(STATUS "The boundary check refuses every crossing and accepts a clean tree")
