# SPDX-License-Identifier: GPL-3.0-or-later
# The files an install puts under its prefix, shared by the install test and the Debian package
# check: t7_installed_files(OUT WITH_EDITOR) sets OUT to their paths relative to the prefix.
function(t7_installed_files out with_editor)
    set(id org.tarnwell.T7Win)
    set(files
        bin/t7map
        share/man/man1/t7map.1
        share/metainfo/${id}.metainfo.xml
        share/mime/packages/${id}.xml
        share/thumbnailers/${id}.thumbnailer)
    if(with_editor)
        list(APPEND files
            bin/t7win
            share/applications/${id}.desktop
            share/icons/hicolor/scalable/apps/${id}.svg
            share/man/man1/t7win.1
            share/t7win/translations/t7win_de.qm)
        foreach(size 16 32 48 64 128 256)
            list(APPEND files share/icons/hicolor/${size}x${size}/apps/${id}.png)
        endforeach()
    endif()
    list(SORT files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()
