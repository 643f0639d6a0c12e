# The shipped templates: make_templates reads their descriptions and texts from
# data/templates/, and their translations from data/translations/templates_*.ini,
# and draws them into the program folder's Template/ at build time, again
# whenever the tool or any file of the data changes.
set(QC_TEMPLATE_DATA ${CMAKE_SOURCE_DIR}/data/templates)
set(QC_TEMPLATE_TRANSLATIONS ${CMAKE_SOURCE_DIR}/data/translations)
file(GLOB_RECURSE QC_TEMPLATE_DATA_FILES CONFIGURE_DEPENDS ${QC_TEMPLATE_DATA}/* ${QC_TEMPLATE_TRANSLATIONS}/templates_*.ini)
set(QC_TEMPLATES_STAMP ${CMAKE_BINARY_DIR}/tools/templates.stamp)
add_custom_command(
  OUTPUT ${QC_TEMPLATES_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:make_templates> ${QC_TEMPLATE_DATA} ${QC_PROGRAM_DIR}/Template
          ${QC_TEMPLATE_TRANSLATIONS}
  COMMAND ${CMAKE_COMMAND} -E touch ${QC_TEMPLATES_STAMP}
  DEPENDS make_templates ${QC_TEMPLATE_DATA_FILES}
  COMMENT "Drawing the card templates of ${QC_TEMPLATE_DATA} into ${QC_PROGRAM_DIR}/Template"
  VERBATIM)
add_custom_target(templates ALL DEPENDS ${QC_TEMPLATES_STAMP})
