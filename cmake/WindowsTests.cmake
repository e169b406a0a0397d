# The unit tests of the Windows build, run under Wine. No GoogleTest for MinGW is packaged, so it
# is built here from the sources Debian's libgtest-dev ships, with the compiler of the tests.
if(NOT EXISTS ${MERVANE_GTEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${MERVANE_GTEST_SOURCE_DIR} (apt-get install libgtest-dev)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${MERVANE_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Stands in for GoogleTest's gtest_discover_tests, with the same call: each test executable is one
# CTest test, run under Wine (the build's wine-run) in a Wine prefix, an X server and a window
# manager of its own, on Qt's windows platform: the platform the program has there (Qt for Windows has no
# offscreen one). Listing the tests one by one would start Wine once per test.
function(gtest_discover_tests target)
    set(name windows.${target})
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/with-display.sh
                     ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=windows;MERVANE_WINE_PRIVATE=1" TIMEOUT 900)
endfunction()
