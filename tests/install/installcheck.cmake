# Installs the build into a scratch prefix and checks that everything a
# desktop and a Debian package need is there. The prefix stays for the checks
# of installedchecks.sh; a cleanup test removes it.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P installcheck.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(expected
    bin/quorvin
    share/applications/quorvin.desktop
    share/icons/hicolor/scalable/apps/quorvin.svg
    share/metainfo/org.quorvin.quorvin.metainfo.xml
    share/man/man1/quorvin.1.gz
    share/bash-completion/completions/quorvin
    share/doc/quorvin/copyright
    share/doc/quorvin/changelog.gz)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/quorvin.png)
endforeach()
foreach(path IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
