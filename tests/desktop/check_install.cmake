# Installs the build tree into a fresh prefix and checks that the program, its launcher, its icons
# and its AppStream description land where desktops look for them, and agree with each other.
# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DBINDIR=... -DPACKAGE=ON|OFF -P check_install.cmake
foreach(var BUILD_DIR PREFIX APP_ID BINDIR PACKAGE)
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
    ${BINDIR}/mervane
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man6/mervane.6.gz)
# The Debian package's licence is its machine-readable copyright file, with its changelog beside.
if(PACKAGE)
    list(APPEND expected share/doc/mervane/copyright share/doc/mervane/changelog.Debian.gz)
else()
    list(APPEND expected share/doc/mervane/LICENSE)
endif()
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
    message(FATAL_ERROR "the launcher runs \"${exec_line}\", not the installed ${BINDIR}/mervane")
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

# English is the untranslated text of the launcher and the description, French a translation
# beside it, as desktops and software centres expect: a French base would show French to every
# player whose language has no translation.
file(READ ${PREFIX}/share/applications/${APP_ID}.desktop launcher)
file(READ ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
foreach(pattern "\n(Name|GenericName|Comment|Keywords)\\[en\\]=" "xml:lang=\"en\"")
    if(launcher MATCHES "${pattern}" OR metainfo MATCHES "${pattern}")
        message(FATAL_ERROR "an English translation (${CMAKE_MATCH_0}): English is the base text")
    endif()
endforeach()
foreach(key GenericName Comment Keywords)
    if(NOT launcher MATCHES "\n${key}=[^\n]*\n" OR NOT launcher MATCHES "\n${key}\\[fr\\]=")
        message(FATAL_ERROR "the launcher's ${key} needs an untranslated and a [fr] text")
    endif()
endforeach()
foreach(element summary p caption)
    if(NOT metainfo MATCHES "<${element} xml:lang=\"fr\">")
        message(FATAL_ERROR "the description's <${element}> has no French translation")
    endif()
endforeach()
if(NOT metainfo MATCHES "<summary>A quiz of French film dialogue</summary>")
    message(FATAL_ERROR "the description's untranslated summary is not the English one")
endif()
