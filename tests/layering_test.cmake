cmake_minimum_required(VERSION 3.22)
# Checks that every source file includes only its own layer, the layers below
# it, and the Qt modules its layer may use; so do the tests of each layer. Run by CTest:
#   cmake -DSOURCE_DIR=<source root> -DQT_HEADERS=<Qt include root> -P layering_test.cmake

# What each layer folder may include besides itself. Keep in step with the
# targets in CMakeLists.txt and the layout table in README.md.
set(allowed_system    "")
set(allowed_formats   "system")
set(allowed_card      "formats;system")
set(allowed_common    "system")
set(allowed_batch     "card;formats;system")
set(allowed_uninstall "common;system")
set(allowed_widgets   "formats;system")
set(allowed_dialogs   "widgets;card;common;formats;system")
set(allowed_printing  "widgets;card;formats;system")
set(allowed_editor    "dialogs;printing;widgets;card;common;formats;system")
set(allowed_editor/commands "card;formats;system")
set(allowed_tools     "card;formats;system")
set(allowed_fuzz      "card;formats;system")
set(layers system formats card common batch uninstall widgets dialogs printing editor editor/commands tools fuzz)

# The highest Qt module each layer may use.
set(qt_system Core)
set(qt_common Core)
set(qt_uninstall Core)
set(qt_tools Gui)
set(qt_fuzz Gui)
set(qt_formats Gui)
set(qt_card Gui)
set(qt_batch Gui)
set(qt_editor/commands Gui)

# Header names of the Qt modules a Core-only or Gui-only layer must not use.
file(GLOB gui_headers RELATIVE ${QT_HEADERS}/QtGui ${QT_HEADERS}/QtGui/Q*)
file(GLOB widgets_headers RELATIVE ${QT_HEADERS}/QtWidgets ${QT_HEADERS}/QtWidgets/Q*)
file(GLOB printsupport_headers RELATIVE ${QT_HEADERS}/QtPrintSupport ${QT_HEADERS}/QtPrintSupport/Q*)
if(NOT widgets_headers)
  message(FATAL_ERROR "No Qt Widgets headers in ${QT_HEADERS}")
endif()

set(faults "")
# A layer's tests (tests/<layer>/) follow its rules too, with the shared support.
foreach(layer ${layers})
  list(APPEND allowed_${layer} support)
  file(GLOB files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp
                  ${SOURCE_DIR}/tests/${layer}/*.h ${SOURCE_DIR}/tests/${layer}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include [<\"]")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include [<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
      file(RELATIVE_PATH where ${SOURCE_DIR} ${file})
      if(header MATCHES "^${layer}/")
        # Its own folder (editor/commands including its own headers).
      elseif(header MATCHES "^([a-z_]+)/" AND EXISTS ${SOURCE_DIR}/${header})
        set(target_layer ${CMAKE_MATCH_1})
        if(NOT target_layer STREQUAL layer AND NOT target_layer IN_LIST allowed_${layer})
          list(APPEND faults "${where}: includes ${header}, but ${layer}/ may not use ${target_layer}/")
        endif()
      else()
        set(forbidden "")
        if(qt_${layer} STREQUAL "Core")
          list(APPEND forbidden ${gui_headers} ${widgets_headers} ${printsupport_headers})
        elseif(qt_${layer} STREQUAL "Gui")
          list(APPEND forbidden ${widgets_headers} ${printsupport_headers})
        endif()
        if(header IN_LIST forbidden)
          list(APPEND faults "${where}: includes <${header}>, a Qt module above what ${layer}/ may use")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
message(STATUS "Every include follows the layers")
