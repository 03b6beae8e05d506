# The catalogues of po/, compiled into the programs: each po/LL.po checked by msgfmt, then its
# plural rule and translations, every form of a plural, written in the template's order
# (cmake/catalogue-texts), whose bytes a generated source holds beside the English keys, once,
# for toolkit/words.cpp to look up. Nothing is read at run time, so the Windows program stays
# one file and the page offline.
#
# Included, it gives korvelle_catalogues(SOURCE FUNCTION PO_FILES... [WITHOUT LOCATION...]
# [TEMPLATE POT]): SOURCE defines FUNCTION, returning the catalogues as tk::Catalogue, each
# tagged with its file's name, without the messages taken from any LOCATION (a file name, * and
# ? allowed) given, in the order of po/korvelle.pot or the TEMPLATE given (a test's own
# messages). Run as a script, it writes that source:
#   cmake -DSOURCE=out.cpp -DFUNCTION=name -DKEYS=keys -DTEXTS=a.texts;b.texts -P cmake/catalogues.cmake
cmake_policy(VERSION 3.25)

# A file's bytes as the items of a C++ array, sixteen a line.
function(catalogue_bytes file result)
  file(READ ${file} bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  set(${result} "${bytes}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  set(arrays "")
  set(catalogue_list "    return {};\n") # English alone: no keys, and no empty array
  if(TEXTS)
    catalogue_bytes(${KEYS} bytes)
    set(arrays "const unsigned char keys[] = {\n${bytes}};\n")
    set(entries "")
    foreach(texts IN LISTS TEXTS)
      get_filename_component(tag ${texts} NAME_WE)
      catalogue_bytes(${texts} bytes)
      string(APPEND arrays "const unsigned char texts_${tag}[] = {\n${bytes}};\n")
      string(APPEND entries "        {\"${tag}\", keys, texts_${tag}},\n")
    endforeach()
    set(catalogue_list "    static const tk::Catalogue all[] = {\n${entries}    };\n    return all;\n")
  endif()
  string(REGEX MATCH "^(.*)::([^:]+)$" qualified "${FUNCTION}")
  file(WRITE ${SOURCE}.new "// Made by the build from po/ (cmake/catalogues.cmake): the English keys and each language's texts.
#include \"toolkit/words.h\"

namespace {
${arrays}} // namespace

namespace ${CMAKE_MATCH_1} {
std::span<const tk::Catalogue> ${CMAKE_MATCH_2}()
{
${catalogue_list}}
} // namespace ${CMAKE_MATCH_1}
")
  file(COPY_FILE ${SOURCE}.new ${SOURCE} ONLY_IF_DIFFERENT)
  file(REMOVE ${SOURCE}.new)
  return()
endif()

find_program(MSGFMT msgfmt REQUIRED) # gettext's, on the building machine
find_program(MSGMERGE msgmerge REQUIRED)
find_program(MSGEXEC msgexec REQUIRED)
find_program(MSGGREP msggrep REQUIRED)
get_filename_component(KORVELLE_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/../po/korvelle.pot ABSOLUTE)
set(KORVELLE_CATALOGUE_TEXTS ${CMAKE_CURRENT_LIST_DIR}/catalogue-texts)
set(KORVELLE_CATALOGUES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(korvelle_catalogues source function)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TEMPLATE" "WITHOUT")
  if(NOT arg_TEMPLATE)
    set(arg_TEMPLATE ${KORVELLE_TEMPLATE})
  endif()
  get_filename_component(folder ${source} NAME_WE)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${folder})
  set(keys ${folder}/keys)
  add_custom_command(OUTPUT ${keys}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                     COMMAND ${KORVELLE_CATALOGUE_TEXTS} ${arg_TEMPLATE} keys ${keys} ${arg_WITHOUT}
                     DEPENDS ${arg_TEMPLATE} ${KORVELLE_CATALOGUE_TEXTS} VERBATIM)
  set(texts_files "")
  foreach(po IN LISTS arg_UNPARSED_ARGUMENTS)
    get_filename_component(tag ${po} NAME_WE)
    set(texts ${folder}/${tag}.texts)
    # Only finished translations are compiled: fuzzy ones are left empty, and msgfmt --check
    # refuses a translation whose placeholders differ from the English, a plural rule it cannot
    # read or that gives a form the language has not, and a plural without its every form.
    add_custom_command(OUTPUT ${texts}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${MSGFMT} --check --output-file=/dev/null ${po}
                       COMMAND ${KORVELLE_CATALOGUE_TEXTS} ${arg_TEMPLATE} ${po} ${texts} ${arg_WITHOUT}
                       DEPENDS ${po} ${arg_TEMPLATE} ${KORVELLE_CATALOGUE_TEXTS} VERBATIM)
    list(APPEND texts_files ${texts})
  endforeach()
  add_custom_command(OUTPUT ${source}
                     COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DFUNCTION=${function} -DKEYS=${keys}
                             "-DTEXTS=${texts_files}" -P ${KORVELLE_CATALOGUES_SCRIPT}
                     DEPENDS ${keys} ${texts_files} ${KORVELLE_CATALOGUES_SCRIPT} VERBATIM)
endfunction()
