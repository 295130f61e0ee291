# SPDX-License-Identifier: GPL-3.0-or-later
# Runs "cmake --install BUILD_DIR --prefix PREFIX" into an empty PREFIX, then checks that the
# installed files are exactly those expected (the editor's only WITH_EDITOR), that the programs
# run from there, that every PNG icon has the size its folder names, and that the desktop file,
# the AppStream data and the MIME types name each other consistently.
cmake_minimum_required(VERSION 3.25)

set(id org.tarnwell.T7Win)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    bin/t7map
    share/man/man1/t7map.1
    share/metainfo/${id}.metainfo.xml
    share/mime/packages/${id}.xml)
set(sizes 16 32 48 64 128 256)
if(WITH_EDITOR)
    list(APPEND expected
        bin/t7win
        share/applications/${id}.desktop
        share/icons/hicolor/scalable/apps/${id}.svg
        share/man/man1/t7win.1)
    foreach(size ${sizes})
        list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
    endforeach()
endif()
list(SORT expected)

file(GLOB_RECURSE landed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT landed)
if(NOT landed STREQUAL expected)
    set(missing ${expected})
    list(REMOVE_ITEM missing ${landed})
    set(extra ${landed})
    list(REMOVE_ITEM extra ${expected})
    message(FATAL_ERROR "installed files differ\n  missing: ${missing}\n  not expected: ${extra}")
endif()

# The installed programs run from there: --version needs no display.
set(programs t7map)
if(WITH_EDITOR)
    list(APPEND programs t7win)
endif()
foreach(program ${programs})
    execute_process(COMMAND ${PREFIX}/bin/${program} --version
        RESULT_VARIABLE result OUTPUT_VARIABLE version ERROR_QUIET)
    if(NOT result EQUAL 0 OR NOT version MATCHES "GPL-3.0-or-later")
        message(FATAL_ERROR "installed ${program} --version: ${result}\n${version}")
    endif()
endforeach()

# The MIME types, as the MIME package defines them.
file(STRINGS ${PREFIX}/share/mime/packages/${id}.xml types REGEX "<mime-type type=")
list(TRANSFORM types REPLACE ".*type=\"([^\"]+)\".*" "\\1")
if(NOT types)
    message(FATAL_ERROR "the MIME package defines no type")
endif()

# The AppStream data provides every type and launches the desktop file.
file(READ ${PREFIX}/share/metainfo/${id}.metainfo.xml metainfo)
foreach(type ${types})
    if(NOT metainfo MATCHES "<mediatype>${type}</mediatype>")
        message(FATAL_ERROR "the AppStream data does not provide ${type}")
    endif()
endforeach()
if(NOT metainfo MATCHES "<id>${id}</id>" OR
   NOT metainfo MATCHES "<launchable type=\"desktop-id\">${id}.desktop</launchable>")
    message(FATAL_ERROR "the AppStream data does not name ${id} and its desktop file")
endif()

if(NOT WITH_EDITOR)
    return()
endif()

# Every icon PNG is as large as its folder says: width and height are the IHDR's first words.
foreach(size ${sizes})
    file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${id}.png header
        OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 w)
    string(SUBSTRING ${header} 8 8 h)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    if(NOT w EQUAL size OR NOT h EQUAL size)
        message(FATAL_ERROR "the ${size}x${size} icon is ${w} x ${h}")
    endif()
endforeach()

# The desktop file shows the installed icon and opens every type.
file(STRINGS ${PREFIX}/share/applications/${id}.desktop icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=${id}")
    message(FATAL_ERROR "the desktop file's icon is '${icon}', not ${id}")
endif()
file(READ ${PREFIX}/share/applications/${id}.desktop desktop)
if(NOT desktop MATCHES "\nMimeType=([^\n]*)")
    message(FATAL_ERROR "the desktop file names no MIME type")
endif()
set(opened "=${CMAKE_MATCH_1}")
foreach(type ${types})
    if(NOT opened MATCHES "[=;]${type};")
        message(FATAL_ERROR "the desktop file does not open ${type}")
    endif()
endforeach()
