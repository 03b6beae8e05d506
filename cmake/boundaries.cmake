# Who may include which platform's headers: Qt only in toolkit/qt/, Windows only in
# toolkit/win32/. The include paths already keep Qt out of the layers above the toolkit, but a
# cross compiler finds windows.h everywhere, so the sources are read at every configure.
# Tests and the benchmarks' bare yardstick windows are platform code by purpose.
set(qt_include "#[ \t]*include[ \t]*[<\"](Q[A-Za-z]*|Qt[A-Za-z]*/[A-Za-z]*)[>\"]")
set(windows_include "#[ \t]*include[ \t]*[<\"](windows|win[a-z]+|gdiplus|commctrl|shellapi|shobjidl|objbase)\\.h[>\"]")

file(GLOB_RECURSE program_sources RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/main.cpp ${PROJECT_SOURCE_DIR}/board/*.[ch]*
     ${PROJECT_SOURCE_DIR}/rules/*.[ch]* ${PROJECT_SOURCE_DIR}/window/*.[ch]* ${PROJECT_SOURCE_DIR}/toolkit/*.[ch]*)
set(misplaced "")
foreach(source IN LISTS program_sources)
  file(STRINGS ${PROJECT_SOURCE_DIR}/${source} qt_lines REGEX "${qt_include}")
  file(STRINGS ${PROJECT_SOURCE_DIR}/${source} windows_lines REGEX "${windows_include}")
  if(qt_lines AND NOT source MATCHES "^toolkit/qt/")
    list(APPEND misplaced "${source}: ${qt_lines}")
  endif()
  if(windows_lines AND NOT source MATCHES "^toolkit/win32/")
    list(APPEND misplaced "${source}: ${windows_lines}")
  endif()
endforeach()
# The platform interface is the bottom of the toolkit: it sees plain types, never a control.
foreach(bottom IN ITEMS "toolkit/platform.h:toolkit/plain.h" "toolkit/plain.h:toolkit/color.h")
  string(REPLACE ":" ";" pair "${bottom}")
  list(GET pair 0 header)
  list(GET pair 1 allowed)
  file(STRINGS ${PROJECT_SOURCE_DIR}/${header} toolkit_lines REGEX "#[ \t]*include[ \t]*[<\"]toolkit/")
  foreach(line IN LISTS toolkit_lines)
    if(NOT line MATCHES "[<\"]${allowed}[>\"]")
      list(APPEND misplaced "${header}: ${line} (it may include only ${allowed})")
    endif()
  endforeach()
endforeach()

# The computer player knows no toolkit and no window: of the project it sees only the rules'
# line table and its own headers, besides the standard library.
file(GLOB computer_sources RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/computer/*.[ch]*)
foreach(source IN LISTS computer_sources)
  file(STRINGS ${PROJECT_SOURCE_DIR}/${source} quoted_lines REGEX "#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS quoted_lines)
    if(NOT line MATCHES "\"(rules/lines\\.h|computer/[a-z_]+\\.h)\"")
      list(APPEND misplaced "${source}: ${line} (it may include only rules/lines.h, its own headers and the standard library)")
    endif()
  endforeach()
  file(STRINGS ${PROJECT_SOURCE_DIR}/${source} angled_lines REGEX "#[ \t]*include[ \t]*<")
  foreach(line IN LISTS angled_lines)
    if(NOT line MATCHES "<[a-z_]+>")
      list(APPEND misplaced "${source}: ${line} (the standard library's headers are lower-case names with no folder and no suffix)")
    endif()
  endforeach()
endforeach()

if(misplaced)
  list(JOIN misplaced "\n  " report)
  message(FATAL_ERROR "Headers outside the layers allowed to use them:\n  ${report}")
endif()
