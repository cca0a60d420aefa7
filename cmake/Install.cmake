# Where "cmake --install" and the Debian package put Tambrel. The program reads its word
# database and supplied files from its own folder, so that folder is installed whole under
# lib/tambrel and bin/ only holds relative links to the programs in it: a program started
# through the link still finds its folder, because the system reports the link's target as
# the running executable.
set(TAMBREL_INSTALL_DIR lib/tambrel)
set(TAMBREL_DESKTOP_ID example.quorvane.Tambrel)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
# Three parts, one Debian package each (cmake/Package.cmake): the word database (data), the
# command line (words) and the window, which takes whatever names no part of its own.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME window)

# A relative link bin/NAME -> ../lib/tambrel/NAME, made at install time so that it follows
# the prefix and DESTDIR the install is run with. Windows starts programs from their folder.
function(tambrel_install_program target component)
    install(TARGETS ${target} RUNTIME DESTINATION ${TAMBREL_INSTALL_DIR} COMPONENT ${component})
    if(WIN32)
        return()
    endif()
    set(name $<TARGET_FILE_NAME:${target}>)
    install(CODE "
        set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
        file(MAKE_DIRECTORY \"\${bin}\")
        message(STATUS \"Installing: \${bin}/${name}\")
        file(CREATE_LINK ../${TAMBREL_INSTALL_DIR}/${name} \"\${bin}/${name}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/bin/${name}\")"
        COMPONENT ${component})
endfunction()

# ---- The application folder ------------------------------------------------------------

tambrel_install_program(tambrel window)
install(FILES ${TAMBREL_APP_DIR}/dbWords.mdb DESTINATION ${TAMBREL_INSTALL_DIR} COMPONENT data)
install(FILES ${CMAKE_SOURCE_DIR}/assets/HAND-M.CUR ${CMAKE_SOURCE_DIR}/assets/tambrel.png
        DESTINATION ${TAMBREL_INSTALL_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/Splash ${CMAKE_SOURCE_DIR}/assets/x
        DESTINATION ${TAMBREL_INSTALL_DIR})
# The spreadsheet export's helper, which speaks to LibreOffice so the program need not.
install(PROGRAMS ${CMAKE_SOURCE_DIR}/src/results/tambrel-calc.py DESTINATION ${TAMBREL_INSTALL_DIR}
        RENAME tambrel-calc)

# The command-line word program, when the build has one, lives beside the window's program
# so that both read the same word database.
if(TARGET tambrel-words)
    tambrel_install_program(tambrel-words words)
endif()

# ---- Desktop integration ---------------------------------------------------------------

install(FILES ${packaging}/${TAMBREL_DESKTOP_ID}.desktop DESTINATION share/applications)
install(FILES ${packaging}/${TAMBREL_DESKTOP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${packaging}/icons/ DESTINATION share/icons)
install(FILES ${CMAKE_SOURCE_DIR}/assets/tambrel.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${TAMBREL_DESKTOP_ID}.svg)

# ---- Manual pages, shell completion, documents ------------------------------------------

# Manual pages and the changelog are installed compressed with gzip -9n, as Debian expects:
# -n keeps the build time out of the file, so the package is the same on every build.
# A system without gzip (Windows) has no use for either.
find_program(TAMBREL_GZIP gzip)
set(gzipped)
file(GLOB man_pages CONFIGURE_DEPENDS ${packaging}/man/*.1)
set(to_gzip ${man_pages} ${packaging}/changelog)
if(NOT TAMBREL_GZIP)
    set(to_gzip)
endif()
foreach(page ${to_gzip})
    get_filename_component(name ${page} NAME)
    set(out ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
    add_custom_command(
        OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E copy ${page} ${CMAKE_BINARY_DIR}/packaging/${name}
        COMMAND ${TAMBREL_GZIP} -9nf ${CMAKE_BINARY_DIR}/packaging/${name}
        DEPENDS ${page}
        VERBATIM)
    list(APPEND gzipped ${out})
    if(name STREQUAL "tambrel-words.1")
        install(FILES ${out} DESTINATION share/man/man1 COMPONENT words)
    elseif(page IN_LIST man_pages)
        install(FILES ${out} DESTINATION share/man/man1 COMPONENT window)
    else()
        # Every package carries the changelog and the copyright in a folder of its own name.
        install(FILES ${out} DESTINATION share/doc/tambrel COMPONENT window)
        install(FILES ${out} DESTINATION share/doc/tambrel-words COMPONENT words)
        install(FILES ${out} DESTINATION share/doc/tambrel-data COMPONENT data)
    endif()
endforeach()
add_custom_target(packaging_gzip ALL DEPENDS ${gzipped})

file(GLOB completions CONFIGURE_DEPENDS ${packaging}/completion/*)
if(completions)
    install(FILES ${completions} DESTINATION share/bash-completion/completions COMPONENT words)
endif()

install(FILES ${packaging}/copyright DESTINATION share/doc/tambrel COMPONENT window)
install(FILES ${packaging}/copyright DESTINATION share/doc/tambrel-words COMPONENT words)
install(FILES ${packaging}/copyright DESTINATION share/doc/tambrel-data COMPONENT data)

# Everything the rules above install, so that a package build need not build the tests.
add_custom_target(package_contents DEPENDS packaging_gzip)
add_dependencies(package_contents tambrel)
if(TARGET tambrel-words)
    add_dependencies(package_contents tambrel-words)
endif()
