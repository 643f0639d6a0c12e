# Installation: a self-contained program folder <prefix>/QuilloCard holding the
# designer, the uninstaller, the templates, an empty MyCard/, the help file and
# the icon; then, for the user who installs, the desktop shortcut and the
# Programs-menu folder (tools/install_shortcuts), which the uninstaller removes.
set(QC_INSTALL_FOLDER QuilloCard)

install(TARGETS quillocard quillocard-render uninstall RUNTIME DESTINATION ${QC_INSTALL_FOLDER})
install(FILES ${QC_PROGRAM_DIR}/quillo_card.html ${CMAKE_SOURCE_DIR}/data/quillocard.svg
        DESTINATION ${QC_INSTALL_FOLDER})
install(DIRECTORY ${QC_PROGRAM_DIR}/Template DESTINATION ${QC_INSTALL_FOLDER})
# The user's cards of the build folder stay there: MyCard/ starts empty.
install(DIRECTORY DESTINATION ${QC_INSTALL_FOLDER}/MyCard)

option(QC_INSTALL_SHORTCUTS "Write the installing user's desktop shortcut and menu folder on install" ON)
if(QC_INSTALL_SHORTCUTS AND TARGET install_shortcuts)
  # A staged install (DESTDIR, packaging) writes no shortcuts for the packager.
  install(CODE "
    if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
      execute_process(
        COMMAND \"$<TARGET_FILE:install_shortcuts>\" \"\${CMAKE_INSTALL_PREFIX}/${QC_INSTALL_FOLDER}\"
        RESULT_VARIABLE qc_shortcuts_result)
      if(NOT qc_shortcuts_result EQUAL 0)
        message(FATAL_ERROR \"Writing the shortcuts failed: \${qc_shortcuts_result}\")
      endif()
    else()
      message(STATUS \"Shortcuts not written: DESTDIR is set\")
    endif()")
endif()

# The program's translations (data/CMakeLists.txt); Qt's own come from Qt's translations folder.
install(DIRECTORY ${QC_PROGRAM_DIR}/translations DESTINATION ${QC_INSTALL_FOLDER})
