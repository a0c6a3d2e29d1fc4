# Installs the build into a fresh prefix and checks that the program, its data and the
# desktop integration arrive where the desktop looks for them, with the MIME database
# knowing ".kxf". Run with -DBUILD_DIR=... -DPREFIX=...
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path bin/kexa bin/kexa-cli lib/kexa/libsona.so share/kexa/category.ini
             share/kexa/kx_sound/ching.wav share/kexa/kx_sound/bell.wav
             share/kexa/kx_doc/index.html share/kexa/kx_doc/manual.css
             share/applications/kexa.desktop share/mime/packages/kexa.xml
             share/icons/hicolor/scalable/apps/kexa.svg share/mime/application/x-kxf.xml)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(READ "${PREFIX}/share/mime/globs2" globs)
if(NOT globs MATCHES "application/x-kxf:\\*\\.kxf")
  message(FATAL_ERROR "the MIME database does not know *.kxf:\n${globs}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
