# The shipped templates: make_templates draws them into the program folder's
# Template/ at build time, again whenever the tool changes.
set(QC_TEMPLATES_STAMP ${CMAKE_BINARY_DIR}/tools/templates.stamp)
add_custom_command(
  OUTPUT ${QC_TEMPLATES_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:make_templates> ${QC_PROGRAM_DIR}/Template
  COMMAND ${CMAKE_COMMAND} -E touch ${QC_TEMPLATES_STAMP}
  DEPENDS make_templates
  COMMENT "Drawing the card templates into ${QC_PROGRAM_DIR}/Template"
  VERBATIM)
add_custom_target(templates ALL DEPENDS ${QC_TEMPLATES_STAMP})

