# The catalogues of po/, compiled into the programs: each po/LL.po checked and compiled by msgfmt
# into gettext's .mo form, whose bytes a generated source holds for toolkit/words.cpp to look
# up. Nothing is read at run time, so the Windows program stays one file and the page offline.
#
# Included, it gives korvelle_catalogues(SOURCE FUNCTION [WITHOUT LOCATION] PO_FILES...): SOURCE
# defines FUNCTION, returning the catalogues as tk::Catalogue, each tagged with its file's name,
# without the messages taken from LOCATION (a file name, * and ? allowed) where it is given. Run as
# a script, it writes that source:
#   cmake -DSOURCE=out.cpp -DFUNCTION=name -DMO_FILES=a.mo;b.mo -P cmake/catalogues.cmake
cmake_policy(VERSION 3.25)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  set(arrays "")
  set(entries "")
  foreach(mo IN LISTS MO_FILES)
    get_filename_component(tag ${mo} NAME_WE)
    file(READ ${mo} bytes HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
    string(APPEND arrays "const unsigned char mo_${tag}[] = {\n${bytes}};\n")
    string(APPEND entries "        {\"${tag}\", mo_${tag}},\n")
  endforeach()
  string(REGEX MATCH "^(.*)::([^:]+)$" qualified "${FUNCTION}")
  file(WRITE ${SOURCE}.new "// Made by the build from po/ (cmake/catalogues.cmake): each language's .mo bytes.
#include \"toolkit/words.h\"

namespace {
${arrays}} // namespace

namespace ${CMAKE_MATCH_1} {
std::span<const tk::Catalogue> ${CMAKE_MATCH_2}()
{
    static const tk::Catalogue all[] = {
${entries}    };
    return all;
}
} // namespace ${CMAKE_MATCH_1}
")
  file(COPY_FILE ${SOURCE}.new ${SOURCE} ONLY_IF_DIFFERENT)
  file(REMOVE ${SOURCE}.new)
  return()
endif()

find_program(MSGFMT msgfmt REQUIRED) # gettext's, on the building machine
find_program(MSGGREP msggrep REQUIRED)
set(KORVELLE_CATALOGUES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(korvelle_catalogues source function)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "WITHOUT" "")
  get_filename_component(folder ${source} NAME_WE)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${folder})
  set(mo_files "")
  foreach(po IN LISTS arg_UNPARSED_ARGUMENTS)
    get_filename_component(tag ${po} NAME_WE)
    set(mo ${folder}/${tag}.mo)
    set(left_out "")
    set(written ${po})
    if(arg_WITHOUT)
      set(left_out COMMAND ${MSGGREP} --invert-match --location=${arg_WITHOUT} -o ${folder}/${tag}.po ${po})
      set(po ${folder}/${tag}.po)
    endif()
    # Only finished translations are compiled: msgfmt leaves out fuzzy ones, and --check refuses
    # a translation whose placeholders differ from the English.
    add_custom_command(OUTPUT ${mo}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       ${left_out}
                       COMMAND ${MSGFMT} --check --endianness=little -o ${mo} ${po}
                       DEPENDS ${written} VERBATIM)
    list(APPEND mo_files ${mo})
  endforeach()
  add_custom_command(OUTPUT ${source}
                     COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DFUNCTION=${function} "-DMO_FILES=${mo_files}"
                             -P ${KORVELLE_CATALOGUES_SCRIPT}
                     DEPENDS ${mo_files} ${KORVELLE_CATALOGUES_SCRIPT} VERBATIM)
endfunction()
