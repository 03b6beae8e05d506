# Who may include what, read from the sources at every configure: the include paths keep Qt out
# of the layers above the toolkit, but a cross compiler finds windows.h everywhere, and nothing
# but this keeps a platform from reaching into the toolkit's core.
# - Qt only in toolkit/qt/, Windows only in toolkit/win32/.
# - A platform folder only translates: of the toolkit it sees the platform interface, its plain
#   types and the Application, and its own folder; its test hooks, in test_hooks.cpp, also
#   toolkit/access.h. The headless platform, for tests, reaches the core through access.h.
# - The core, and rules/, board/, window/, computer/ and the program's start, include no
#   platform; computer/ includes only rules/lines.h, its own folder and the standard library.
# Tests and the benchmarks' bare yardstick windows are platform code by purpose.
# KORVELLE_BOUNDARIES_ROOT names another tree to check (tests/boundaries_test.sh).
if(NOT KORVELLE_BOUNDARIES_ROOT)
  set(KORVELLE_BOUNDARIES_ROOT ${PROJECT_SOURCE_DIR})
endif()
set(root ${KORVELLE_BOUNDARIES_ROOT})

set(include "^[ \t]*#[ \t]*include[ \t]*")
set(qt_include "${include}[<\"](Q[A-Za-z]*|Qt[A-Za-z]*/[A-Za-z]*)[>\"]")
set(windows_include "${include}[<\"](windows|win[a-z]+|gdiplus|commctrl|shellapi|shobjidl|objbase)\\.h[>\"]")
set(project_include "${include}[<\"]((toolkit|rules|board|window|computer)/[^>\"]*)[>\"]")
set(platform_folder "^toolkit/(qt|win32|web|headless)/")
set(platform_interface toolkit/platform.h toolkit/plain.h toolkit/color.h toolkit/application.h)

file(GLOB_RECURSE program_sources RELATIVE ${root} CONFIGURE_DEPENDS
     ${root}/main.cpp ${root}/board/*.[ch]* ${root}/rules/*.[ch]* ${root}/window/*.[ch]*
     ${root}/computer/*.[ch]* ${root}/toolkit/*.[ch]*)
set(misplaced "")
foreach(source IN LISTS program_sources)
  if(source MATCHES "\\.cmake$")
    continue()
  endif()
  file(STRINGS ${root}/${source} lines REGEX "${include}")
  string(REGEX MATCH "^[a-z0-9_]+/([a-z0-9_]+/)?" folder "${source}")
  foreach(line IN LISTS lines)
    if(line MATCHES "${qt_include}" AND NOT source MATCHES "^toolkit/qt/")
      list(APPEND misplaced "${source}: ${line} (Qt belongs in toolkit/qt/)")
    endif()
    if(line MATCHES "${windows_include}" AND NOT source MATCHES "^toolkit/win32/")
      list(APPEND misplaced "${source}: ${line} (Windows belongs in toolkit/win32/)")
    endif()
    set(target "")
    if(line MATCHES "${project_include}")
      set(target ${CMAKE_MATCH_1})
    endif()

    if(source STREQUAL "toolkit/web/first_frame.cpp")
      # The page's build-time writer: a program over the headless toolkit, not the platform. To
      # move out of toolkit/web/.
    elseif(source MATCHES "${platform_folder}")
      set(allowed ${platform_interface})
      if(source MATCHES "^toolkit/headless/" OR source MATCHES "^toolkit/[a-z0-9]+/test_hooks\\.cpp$")
        list(APPEND allowed toolkit/access.h)
      endif()
      if(target AND NOT target IN_LIST allowed AND NOT target MATCHES "^${folder}")
        list(JOIN allowed ", " shown)
        list(APPEND misplaced "${source}: ${line} (a platform includes only ${shown} and its own folder)")
      endif()
    elseif(source MATCHES "^computer/")
      if(target AND NOT target STREQUAL "rules/lines.h" AND NOT target MATCHES "^computer/")
        list(APPEND misplaced "${source}: ${line} (computer/ includes only rules/lines.h and the standard library)")
      elseif(NOT target AND line MATCHES "${include}(\"|<.*[./])")
        list(APPEND misplaced "${source}: ${line} (computer/ includes only rules/lines.h and the standard library)")
      endif()
    elseif(target MATCHES "${platform_folder}")
      list(APPEND misplaced "${source}: ${line} (only a platform's own folder includes it)")
    endif()
  endforeach()
endforeach()
# The platform interface is the bottom of the toolkit: it sees plain types, never a control.
foreach(bottom IN ITEMS "toolkit/platform.h:toolkit/plain.h" "toolkit/plain.h:toolkit/color.h")
  string(REPLACE ":" ";" pair "${bottom}")
  list(GET pair 0 header)
  list(GET pair 1 allowed)
  file(STRINGS ${root}/${header} toolkit_lines REGEX "${include}[<\"]toolkit/")
  foreach(line IN LISTS toolkit_lines)
    if(NOT line MATCHES "[<\"]${allowed}[>\"]")
      list(APPEND misplaced "${header}: ${line} (it may include only ${allowed})")
    endif()
  endforeach()
endforeach()

if(misplaced)
  list(JOIN misplaced "\n  " report)
  message(FATAL_ERROR "Includes across the program's boundaries:\n  ${report}")
endif()
