# Who may include what, read from the sources at every configure: the include paths keep Qt out
# of the layers above the toolkit, but a cross compiler finds windows.h everywhere, and nothing
# but this keeps a platform from reaching into the toolkit's core.
# - Qt only in toolkit/qt/, Windows only in toolkit/win32/.
# - A platform folder only translates: of the toolkit it sees the platform interface, its plain
#   types, the Application and the words (its own, such as Yes and No), and its own folder; its test hooks, in test_hooks.cpp, also
#   toolkit/access.h. The headless platform, for tests, reaches the core through access.h, and
#   takes pictures for the program to carry as toolkit/picture.h describes them.
# - The core, and rules/, board/, window/, computer/ and the program's start (and its page's
#   worker program's), include no platform; computer/ includes only rules/lines.h, rules/strength.h,
#   its own folder and the standard library; rules/ includes nothing of computer/.
# - The page beside the program (site/) draws its first frame, and guide/ the pictures of how to
#   play, on the headless platform, the one platform they include.
# - Emscripten's headers only in toolkit/web/; Form1 is named only in window/, the program's
#   start, site/ and guide/.
# Tests and the benchmarks' bare yardstick windows are platform code by purpose.
# KORVELLE_BOUNDARIES_ROOT names another tree to check (tests/boundaries_test.sh).
if(NOT KORVELLE_BOUNDARIES_ROOT)
  set(KORVELLE_BOUNDARIES_ROOT ${PROJECT_SOURCE_DIR})
endif()
set(root ${KORVELLE_BOUNDARIES_ROOT})

set(include "^[ \t]*#[ \t]*include[ \t]*")
set(qt_include "${include}[<\"](Q[A-Za-z]*|Qt[A-Za-z]*/[A-Za-z]*)[>\"]")
set(emscripten_include "${include}[<\"]emscripten(\\.h|/[^>\"]*)[>\"]")
set(windows_include "${include}[<\"](windows|win[a-z]+|gdiplus|commctrl|shellapi|shobjidl|objbase)\\.h[>\"]")
set(project_include "${include}[<\"]((toolkit|rules|board|window|computer)/[^>\"]*)[>\"]")
set(platform_folder "^toolkit/(qt|win32|web|headless)/")
# The engine shares the rules' lines and the names of its strengths, and nothing else of theirs.
set(engine_rules rules/lines.h rules/strength.h)
list(JOIN engine_rules " and " engine_rules_shown)
set(platform_interface toolkit/platform.h toolkit/plain.h toolkit/color.h toolkit/application.h toolkit/words.h)

file(GLOB_RECURSE program_sources RELATIVE ${root} CONFIGURE_DEPENDS
     ${root}/main.cpp ${root}/worker.cpp ${root}/board/*.[ch]* ${root}/rules/*.[ch]* ${root}/window/*.[ch]*
     ${root}/computer/*.[ch]* ${root}/toolkit/*.[ch]* ${root}/site/*.[ch]* ${root}/guide/*.[ch]*)
set(misplaced "")
foreach(source IN LISTS program_sources)
  if(source MATCHES "\\.cmake$")
    continue()
  endif()
  if(NOT source MATCHES "^(window/|main\\.cpp$|site/|guide/)")
    file(STRINGS ${root}/${source} naming REGEX "(^|[^A-Za-z0-9_])Form1([^A-Za-z0-9_]|$)")
    foreach(line IN LISTS naming)
      list(APPEND misplaced "${source}: ${line} (Form1 is named only in window/, main.cpp, site/ and guide/)")
    endforeach()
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
    if(line MATCHES "${emscripten_include}" AND NOT source MATCHES "^toolkit/web/")
      list(APPEND misplaced "${source}: ${line} (Emscripten belongs in toolkit/web/)")
    endif()
    set(target "")
    if(line MATCHES "${project_include}")
      set(target ${CMAKE_MATCH_1})
    endif()

    if(source MATCHES "${platform_folder}")
      set(allowed ${platform_interface})
      if(source MATCHES "^toolkit/headless/" OR source MATCHES "^toolkit/[a-z0-9]+/test_hooks\\.cpp$")
        list(APPEND allowed toolkit/access.h)
      endif()
      if(source MATCHES "^toolkit/headless/")
        list(APPEND allowed toolkit/picture.h)
      endif()
      if(target AND NOT target IN_LIST allowed AND NOT target MATCHES "^${folder}")
        list(JOIN allowed ", " shown)
        list(APPEND misplaced "${source}: ${line} (a platform includes only ${shown} and its own folder)")
      endif()
    elseif(source MATCHES "^computer/")
      if(target AND NOT target IN_LIST engine_rules AND NOT target MATCHES "^computer/")
        list(APPEND misplaced "${source}: ${line} (computer/ includes only ${engine_rules_shown} and the standard library)")
      elseif(NOT target AND line MATCHES "${include}(\"|<.*[./])")
        list(APPEND misplaced "${source}: ${line} (computer/ includes only ${engine_rules_shown} and the standard library)")
      endif()
    elseif(source MATCHES "^rules/" AND target MATCHES "^computer/")
      list(APPEND misplaced "${source}: ${line} (rules/ knows no player: the window joins a record to the engine)")
    elseif(source MATCHES "^(site|guide)/" AND target MATCHES "^toolkit/headless/")
      # The page's first frame and the guide's pictures are drawn on the headless platform.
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
