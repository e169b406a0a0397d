# Installs the build tree into a fresh prefix and checks that the program, its launcher, its icons
# and its AppStream description land where desktops look for them, and agree with each other.
# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -P check_install.cmake
foreach(var BUILD_DIR PREFIX APP_ID)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    bin/mervane
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/doc/mervane/LICENSE)
foreach(size 16 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

set(missing)
foreach(path IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${path})
        list(APPEND missing ${path})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "not installed: ${missing}")
endif()

# The launcher must start the installed program and name the installed icon.
file(STRINGS ${PREFIX}/share/applications/${APP_ID}.desktop exec_line REGEX "^Exec=")
file(STRINGS ${PREFIX}/share/applications/${APP_ID}.desktop icon_line REGEX "^Icon=")
if(NOT exec_line STREQUAL "Exec=mervane")
    message(FATAL_ERROR "the launcher runs \"${exec_line}\", not the installed bin/mervane")
endif()
if(NOT icon_line STREQUAL "Icon=${APP_ID}")
    message(FATAL_ERROR "the launcher names \"${icon_line}\", not the installed icon ${APP_ID}")
endif()

# Each PNG must really be of the size its folder claims, or icon themes pick a blurred one.
foreach(size 16 32 48 64 128 256)
    file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png header
         LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "the ${size}x${size} icon is ${width}x${height}")
    endif()
endforeach()
