# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package DEB that scripts/build-deb made from the source tree SOURCE_DIR:
# its name and control fields, that it holds exactly what an install puts under /usr plus the
# package's documents, and that the programs unpacked from it run and give the package's version.
#   cmake -DDEB=build-deb/t7win_0.95_amd64.deb -DSOURCE_DIR=. -P CheckPackage.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${DEB}")
    message(FATAL_ERROR "no package at '${DEB}'")
endif()

function(run_or_fail out)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
        ERROR_VARIABLE error OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed: ${result}\n${error}")
    endif()
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

# The control fields.
run_or_fail(version dpkg-parsechangelog -l ${SOURCE_DIR}/debian/changelog -S Version)
run_or_fail(arch dpkg --print-architecture)
get_filename_component(name ${DEB} NAME)
if(NOT name STREQUAL "t7win_${version}_${arch}.deb")
    message(FATAL_ERROR "the package is called ${name}, not t7win_${version}_${arch}.deb")
endif()
foreach(field Package Version Architecture Section Maintainer Depends Description)
    run_or_fail(${field} dpkg-deb --field ${DEB} ${field})
endforeach()
if(NOT Package STREQUAL "t7win" OR NOT Version STREQUAL version OR
   NOT Architecture STREQUAL arch OR NOT Section STREQUAL "graphics")
    message(FATAL_ERROR "control fields: ${Package} ${Version} ${Architecture} ${Section}")
endif()
if(NOT Maintainer MATCHES "^[^<>]+ <[^@<>]+@[^@<>]+>$")
    message(FATAL_ERROR "the maintainer is not a name and an address: '${Maintainer}'")
endif()
if(NOT Description MATCHES "^[^\n]+\n .+")
    message(FATAL_ERROR "the description lacks a synopsis or a long description")
endif()
# The libraries the programs link come from the binaries themselves, with versions.
foreach(library libqt6widgets6 libqt6gui6 zlib1g libc6)
    if(NOT Depends MATCHES "(^|, )${library} \\(>= [^)]+\\)")
        message(FATAL_ERROR "Depends lacks a versioned ${library}: ${Depends}")
    endif()
endforeach()

# The files: what an install puts under the prefix /usr, the manual pages compressed, and the
# copyright file and changelog every package has.
get_filename_component(root ${DEB}.unpacked ABSOLUTE)
file(REMOVE_RECURSE ${root})
run_or_fail(ignored dpkg-deb -x ${DEB} ${root})
include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)
t7_installed_files(installed ON)
set(expected usr/share/doc/t7win/changelog.gz usr/share/doc/t7win/copyright)
foreach(file ${installed})
    if(file MATCHES "^share/man/.*\\.[0-9]$")
        string(APPEND file ".gz")
    endif()
    list(APPEND expected usr/${file})
endforeach()
list(SORT expected)
file(GLOB_RECURSE packed LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(SORT packed)
if(NOT packed STREQUAL expected)
    set(missing ${expected})
    list(REMOVE_ITEM missing ${packed})
    set(extra ${packed})
    list(REMOVE_ITEM extra ${expected})
    message(FATAL_ERROR "the package's files differ\n  missing: ${missing}\n  not expected: ${extra}")
endif()
file(STRINGS ${root}/usr/share/doc/t7win/copyright format LIMIT_COUNT 1)
if(NOT format STREQUAL
   "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
    message(FATAL_ERROR "the copyright file is not machine-readable: ${format}")
endif()

# The unpacked programs run and name the package's version; --version needs no display.
foreach(program t7map t7win)
    run_or_fail(shown ${root}/usr/bin/${program} --version)
    string(TOLOWER "${shown}" lower)
    if(NOT lower MATCHES "^${program} ${version}[ \n]" OR NOT shown MATCHES "GPL-3.0-or-later")
        message(FATAL_ERROR "the unpacked ${program} --version says:\n${shown}")
    endif()
endforeach()
file(REMOVE_RECURSE ${root})
message(STATUS "${name}: control fields, files and programs as expected")
