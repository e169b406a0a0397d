# A player's build: the program configures with neither GoogleTest nor Google Benchmark to be
# found, and then leaves the tests and the benchmarks out, so that scripts/run.sh needs only the
# packages of scripts/packages-run.txt.
# cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DGENERATOR=... -P check_program_alone.cmake
foreach(var SOURCE_DIR BUILD_DIR GENERATOR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${BUILD_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G ${GENERATOR}
            -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the program does not configure without GoogleTest and Google Benchmark:\n${output}")
endif()
file(STRINGS ${BUILD_DIR}/CMakeCache.txt testing REGEX "^BUILD_TESTING:BOOL=")
file(STRINGS ${BUILD_DIR}/CMakeCache.txt benchmarks REGEX "^MERVANE_BENCHMARKS:BOOL=")
if(NOT testing STREQUAL "BUILD_TESTING:BOOL=OFF" OR NOT benchmarks STREQUAL "MERVANE_BENCHMARKS:BOOL=OFF")
    message(FATAL_ERROR "without them, expected the tests and benchmarks off: ${testing}, ${benchmarks}")
endif()
if(EXISTS ${BUILD_DIR}/tests OR EXISTS ${BUILD_DIR}/bench)
    message(FATAL_ERROR "the tests or the benchmarks were configured all the same")
endif()
file(REMOVE_RECURSE ${BUILD_DIR})
