# Cross-compiling for Windows: the build's own Windows programs (the store generator at build
# time, the tests) run under Wine, through a script made here that CMake puts before each such
# command (CMAKE_CROSSCOMPILING_EMULATOR). The script runs them in a Wine prefix of this build
# folder's own, made at its first use, with Qt's and the compiler's DLLs found where they are
# installed, so that nothing has to be copied beside a test.

find_program(MERVANE_WINE wine REQUIRED)

# The compiler's runtime DLLs: libstdc++ and libgcc beside the compiler's own libraries,
# winpthreads in the target's tree.
set(runtime_dirs)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${dll_path}" OR NOT EXISTS "${dll_path}")
        message(FATAL_ERROR "The compiler does not know where ${dll} is")
    endif()
    cmake_path(GET dll_path PARENT_PATH dll_dir)
    cmake_path(NORMAL_PATH dll_dir)
    list(APPEND runtime_dirs ${dll_dir})
endforeach()
# Qt's DLLs and plugins: Qt6Core's import library is in lib/, the DLL in bin/ beside it.
get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
list(PREPEND runtime_dirs ${qt_prefix}/bin)
list(REMOVE_DUPLICATES runtime_dirs)

# Wine reads Windows paths; the host's root is its drive Z:.
function(mervane_wine_path out)
    set(paths)
    foreach(path IN LISTS ARGN)
        string(REPLACE "/" "\\" path "Z:${path}")
        list(APPEND paths "${path}")
    endforeach()
    list(JOIN paths ";" joined)
    set(${out} "${joined}" PARENT_SCOPE)
endfunction()
mervane_wine_path(MERVANE_WINE_DLL_PATH ${runtime_dirs})
mervane_wine_path(MERVANE_WINE_QT_PLUGINS ${qt_prefix}/plugins)
set(MERVANE_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)

configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
