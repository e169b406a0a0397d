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
#
# Left out on Windows, each with its reason; every one of them runs in the Linux build.
set(mervane_windows_left_out
    # What the Linux stand-ins of the system calls do: wheel events sent through Qt reach the
    # stand-in hook, and the stand-in shell opens through Qt's URL handlers. On Windows the real
    # hook sees only the messages the thread's queue hands out, and the real ShellExecuteA opens
    # through the system; the wheel and the site under Wine are tested end to end, with a real
    # wheel and Wine's hand-off to the browser.
    "SystemHooks.EachSentWheelEventIsShownOnce"
    "SystemHooks.WindowSystemWheelEventIsShownOnceOnItsWayUp"
    "SystemHooks.RefusesOtherKindsAndThreads"
    "Wheel.EachWheelEventRaisesWheelRotateOnce"
    "Wheel.HandlerErrorIsReportedByTheFramework"
    "Shell.*"
    # The same in the window's tests: wheel events sent through Qt, the site's opening recorded
    # by a Qt URL handler (one of them waits for a wheel event that never comes). Open: a Windows
    # form of the tests' sendWheel that posts WM_MOUSEWHEEL to the window, so that these run
    # through the real hook.
    "WheelSaturation.*"
    "WheelHook.ShutDownRemovesTheHookTwiceWithTheSameHandle"
    "TallWindow.ListThatFitsNeverMoves"
    "SiteLink.ClickOpensTheSiteOnce"
    "Turns/WheelTurn.*"
    "Controls/WheelTarget.*"
    # POSIX means of making a failure: permission bits that stop reading or writing (Windows has
    # access lists instead, which Wine does not enforce), a link to /proc/self/mem, and the data
    # folder moved with XDG_DATA_HOME (Windows names %APPDATA% itself).
    "SavedAnswersFile.UnreadableFileThrows"
    "SavedAnswersFile.UnwritableFolderKeepsTheOldFile"
    "StartUp.UnreadableFileEndsStartUpWithTheErrorBox"
    "ShutDown.FailedSaveIsToldInAMessageBox"
    # Wine's window system answers asynchronously: each size, place and state the program or
    # the tests' window manager gives the native window is asked of openbox through X, and
    # openbox's answers come later, in an order that depends on the machine's load; on Windows
    # they are the system's at once. These pass alone, and fail when the tests run five at once
    # (measured in 15 runs of the forms tests, five at a time): the refused width in 7 of 15
    # (6 or 3 Resizes instead of 2, or the program's 533 px standing instead of the refusal's 600),
    # and a maximize turned back to normal in 8 of 15 (row None) and 3 of 15 (PartlyRestored):
    # the sizes hold, but openbox's restore of the place the window had comes after the
    # program's, and the window ends at 320, 249 px or at top -4 px instead of 65, 25 px
    # (Left 4800 or Top 3735 or -60 twips instead of 975 and 375). A player's resize right after
    # a maximize the program turned back to normal, likewise: openbox's answers to the unmaximize
    # come after the player's size, and Resize is raised 3 times instead of once: in 2 of 18 runs
    # of the whole Windows ctest here, and in one clean-clone CI run (0 of 15 with the form tests
    # alone, five at a time).
    "FormTest.ARefusedSizeIsNotAskedForAgain"
    "FormTest.APlayersResizeRightAfterAnUnmaximizeIsReported"
    "Leftovers/MaximizeTest.AMaximizeTurnedIntoANormalWindowStaysNormal/*"
)
list(JOIN mervane_windows_left_out ":" left_out)

function(gtest_discover_tests target)
    set(name windows.${target})
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/with-display.sh
                     ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}>
                     --gtest_filter=-${left_out})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=windows;MERVANE_WINE_PRIVATE=1" TIMEOUT 900)
endfunction()
