# SPDX-License-Identifier: GPL-3.0-or-later
# Runs "cmake --install BUILD_DIR --prefix PREFIX" into an empty PREFIX, then checks that the
# installed files are exactly those expected (the editor's only WITH_EDITOR), that the programs
# run from there, that the thumbnailer's command line draws both map types, that every PNG icon
# has the size its folder names, and that the desktop file, the AppStream data, the thumbnailer
# and the MIME types name each other consistently.
cmake_minimum_required(VERSION 3.25)

set(id org.tarnwell.T7Win)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)
t7_installed_files(expected "${WITH_EDITOR}")
set(sizes 16 32 48 64 128 256)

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

# The width and height of the PNG file at path, from its IHDR chunk's first two words.
function(png_size path out_width out_height)
    file(READ ${path} header OFFSET 16 LIMIT 8 HEX)
    string(LENGTH "${header}" length)
    if(NOT length EQUAL 16)
        message(FATAL_ERROR "${path} is no PNG file")
    endif()
    string(SUBSTRING ${header} 0 8 w)
    string(SUBSTRING ${header} 8 8 h)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    set(${out_width} ${w} PARENT_SCOPE)
    set(${out_height} ${h} PARENT_SCOPE)
endfunction()

# The thumbnailer runs the installed tool on every MIME type: its command line, with the input
# file, output file and size put in as a file manager does, draws a map of each format, with
# its style beside it and alone.
set(thumbnailer ${PREFIX}/share/thumbnailers/${id}.thumbnailer)
file(STRINGS ${thumbnailer} entry REGEX "^\\[")
file(STRINGS ${thumbnailer} try_exec REGEX "^TryExec=")
file(STRINGS ${thumbnailer} exec REGEX "^Exec=")
file(READ ${thumbnailer} thumbnailed)
if(NOT thumbnailed MATCHES "\nMimeType=([^\n]*)")
    message(FATAL_ERROR "the thumbnailer names no MIME type")
endif()
set(thumbnailed "=${CMAKE_MATCH_1}")
if(NOT entry STREQUAL "[Thumbnailer Entry]" OR NOT try_exec STREQUAL "TryExec=t7map" OR
   NOT exec MATCHES "%i" OR NOT exec MATCHES "%o" OR NOT exec MATCHES "%s")
    message(FATAL_ERROR "the thumbnailer's entry is not what file managers read:\n"
        "${entry}\n${try_exec}\n${exec}")
endif()
foreach(type ${types})
    if(NOT thumbnailed MATCHES "[=;]${type};")
        message(FATAL_ERROR "the thumbnailer does not draw ${type}: ${thumbnailed}")
    endif()
endforeach()
set(maps ${PREFIX}-maps)
file(REMOVE_RECURSE ${maps})
file(MAKE_DIRECTORY ${maps}/alone)
execute_process(COMMAND ${PREFIX}/bin/t7map sample ${maps} RESULT_VARIABLE result OUTPUT_QUIET)
execute_process(COMMAND ${PREFIX}/bin/t7map convert ${maps}/city.cmp ${maps}/city.t7
    RESULT_VARIABLE converted)
if(NOT result EQUAL 0 OR NOT converted EQUAL 0)
    message(FATAL_ERROR "the installed t7map cannot write the sample city")
endif()
file(COPY ${maps}/city.cmp DESTINATION ${maps}/alone)
string(REGEX REPLACE "^Exec=" "" exec "${exec}")
separate_arguments(command UNIX_COMMAND "${exec}")
list(POP_FRONT command program)
if(NOT program STREQUAL "t7map")
    message(FATAL_ERROR "the thumbnailer runs '${program}', not t7map")
endif()
foreach(map city.cmp city.t7 alone/city.cmp)
    set(png ${maps}/${map}.png)
    set(words ${command})
    list(TRANSFORM words REPLACE "%i" ${maps}/${map})
    list(TRANSFORM words REPLACE "%o" ${png})
    list(TRANSFORM words REPLACE "%s" 128)
    execute_process(COMMAND ${PREFIX}/bin/t7map ${words}
        RESULT_VARIABLE result ERROR_VARIABLE error)
    if(NOT result EQUAL 0 OR NOT EXISTS ${png})
        message(FATAL_ERROR "the thumbnailer's command on ${map}: ${result}\n${error}")
    endif()
    png_size(${png} w h)
    if(NOT w EQUAL 128 OR NOT h EQUAL 128)
        message(FATAL_ERROR "the thumbnail of ${map} is ${w} x ${h}, not 128 x 128")
    endif()
endforeach()
file(REMOVE_RECURSE ${maps})

if(NOT WITH_EDITOR)
    return()
endif()

# Every icon PNG is as large as its folder says: width and height are the IHDR's first words.
foreach(size ${sizes})
    png_size(${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${id}.png w h)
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
