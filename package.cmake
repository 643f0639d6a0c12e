# The Debian package, made by CPack (`make package`, or `cpack` in the build
# folder) from the component "debian" of this install. The package keeps a
# shared program folder that no user writes, /usr/lib/quillocard, with the
# designer, the batch renderer, the templates and the help file; the commands
# are linked into /usr/bin, and the menu entry, icons, AppStream metainfo,
# manual pages and copyright go to /usr/share. The designer then keeps each
# user's cards in the user's data folder (system/user_places.h). There is no
# uninstaller and no MyCard/: the package manager removes what it installed.
#
# EXCLUDE_FROM_ALL keeps all of this out of a plain `cmake --install`, which
# still makes the per-user program folder of install.cmake.
set(QC_PACKAGE_NAME quillocard)
set(QC_APP_ID org.quillocard.QuilloCard)
set(QC_PACKAGE_PROGRAM_FOLDER lib/${QC_PACKAGE_NAME})
set(QC_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)

# Files made from the sources: the version filled in; manual pages and the
# changelog compressed as Debian wants them; the icon drawn at 48 and 256 pixels.
find_program(QC_RSVG_CONVERT rsvg-convert)
find_program(QC_GZIP gzip)
set(qc_package_outputs)
foreach(page quillocard.1 quillocard-render.1 changelog)
  set(source ${CMAKE_SOURCE_DIR}/data/package/${page})
  if(page STREQUAL "changelog")
    set(source ${source}.in)
  endif()
  configure_file(${source} ${QC_PACKAGE_DIR}/plain/${page} @ONLY)
  add_custom_command(OUTPUT ${QC_PACKAGE_DIR}/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${QC_PACKAGE_DIR}/plain/${page} ${QC_PACKAGE_DIR}/${page}
    COMMAND ${QC_GZIP} -9nf ${QC_PACKAGE_DIR}/${page}
    DEPENDS ${QC_PACKAGE_DIR}/plain/${page} VERBATIM)
  list(APPEND qc_package_outputs ${QC_PACKAGE_DIR}/${page}.gz)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/data/package/${QC_APP_ID}.metainfo.xml ${QC_PACKAGE_DIR}/${QC_APP_ID}.metainfo.xml @ONLY)
if(QC_RSVG_CONVERT)
  foreach(size 48 256)
    add_custom_command(OUTPUT ${QC_PACKAGE_DIR}/icon-${size}.png
      COMMAND ${QC_RSVG_CONVERT} -w ${size} -h ${size} -o ${QC_PACKAGE_DIR}/icon-${size}.png
              ${CMAKE_SOURCE_DIR}/data/quillocard.svg
      DEPENDS ${CMAKE_SOURCE_DIR}/data/quillocard.svg VERBATIM)
    list(APPEND qc_package_outputs ${QC_PACKAGE_DIR}/icon-${size}.png)
  endforeach()
else()
  message(STATUS "rsvg-convert not found (Debian package librsvg2-bin): the Debian package cannot be made")
endif()
add_custom_target(package_files ALL DEPENDS ${qc_package_outputs})

# The commands in /usr/bin are relative links into the program folder, where
# the programs find their templates and help file.
file(MAKE_DIRECTORY ${QC_PACKAGE_DIR}/bin)
foreach(program quillocard quillocard-render)
  file(CREATE_LINK ../${QC_PACKAGE_PROGRAM_FOLDER}/${program} ${QC_PACKAGE_DIR}/bin/${program} SYMBOLIC)
endforeach()

set(qc_deb COMPONENT debian EXCLUDE_FROM_ALL)
install(TARGETS quillocard quillocard-render RUNTIME DESTINATION ${QC_PACKAGE_PROGRAM_FOLDER} ${qc_deb})
install(FILES ${QC_PROGRAM_DIR}/quillo_card.html DESTINATION ${QC_PACKAGE_PROGRAM_FOLDER} ${qc_deb})
install(DIRECTORY ${QC_PROGRAM_DIR}/Template DESTINATION ${QC_PACKAGE_PROGRAM_FOLDER} ${qc_deb})
install(DIRECTORY ${QC_PROGRAM_DIR}/translations DESTINATION ${QC_PACKAGE_PROGRAM_FOLDER} ${qc_deb})
install(FILES ${QC_PACKAGE_DIR}/bin/quillocard ${QC_PACKAGE_DIR}/bin/quillocard-render DESTINATION bin ${qc_deb})
install(FILES data/package/${QC_APP_ID}.desktop DESTINATION share/applications ${qc_deb})
install(FILES ${QC_PACKAGE_DIR}/${QC_APP_ID}.metainfo.xml DESTINATION share/metainfo ${qc_deb})
install(FILES data/quillocard.svg DESTINATION share/icons/hicolor/scalable/apps ${qc_deb})
if(QC_RSVG_CONVERT)
  foreach(size 48 256)
    install(FILES ${QC_PACKAGE_DIR}/icon-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME quillocard.png ${qc_deb})
  endforeach()
else()
  install(CODE "message(FATAL_ERROR \"The package's icons need rsvg-convert (librsvg2-bin)\")" ${qc_deb})
endif()
install(FILES ${QC_PACKAGE_DIR}/quillocard.1.gz ${QC_PACKAGE_DIR}/quillocard-render.1.gz DESTINATION share/man/man1 ${qc_deb})
install(FILES data/package/copyright ${QC_PACKAGE_DIR}/changelog.gz DESTINATION share/doc/${QC_PACKAGE_NAME} ${qc_deb})

# cpack packages what is built, without building everything first: the
# package test runs it from inside the build, and `make package` builds before.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QC_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quillo Card maintainers <maintainers@users.noreply.c-seed-fe1dc7b4.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "greeting-card designer")
# The package's long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quillo Card makes greeting cards: start a card from a template, put in your
own photo, type and format the greetings, move and resize the text boxes and
the picture frame, choose the paper, then preview and print the card at its
true size or save it as a BMP, JPEG, PNG or PDF file.

Each user's cards are kept in that user's data folder. The command
quillocard-render renders card folders into pictures or PDF pages without a
display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces that documents' fonts are drawn with (formats/font_faces.cpp), so
# that a card lays out the same on every machine (the Makefile's FONTS); TIFF
# and WebP pictures are read through Qt's image-format plugins, loaded at run time;
# Qt's own buttons and dialogs are translated by Qt's translations package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-liberation2, fonts-crosextra-carlito, fonts-crosextra-caladea, fonts-urw-base35, qt6-image-formats-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
