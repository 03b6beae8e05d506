# Writes the site's page and service worker, after every build:
#   cmake -DSITE=... -DHERE=... -DTARGET=... [-DWORKER=...] -DFRAME=... -DCOPIED=... -P site.cmake
# The page takes in the game's first frame (FRAME.html) and its style sheet with the frame's
# places (page.css, FRAME.css), inline so that nothing else holds the frame back; the policy
# allows that style by its hash. Below the game area, how to play, from data/how-to-play.md. The
# page names the program and its worker program. The service worker lists the site's files, the
# worker program's among them, and names its cache by a hash of their content.
cmake_policy(VERSION 3.25)

# The base64 text of the bytes a hexadecimal text spells, as a policy's hash source wants.
function(base64_of_hex hex result)
  set(digits "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" length)
  set(text "")
  foreach(at RANGE 0 ${length} 6)
    string(SUBSTRING "${hex}" ${at} 6 group) # three bytes, or what is left
    string(LENGTH "${group}" spelt)
    if(spelt EQUAL 0)
      break()
    endif()
    string(SUBSTRING "${group}00000" 0 6 group)
    math(EXPR value "0x${group}")
    math(EXPR used "${spelt} * 4 / 6 + 1") # base64 digits that carry this group's bits
    foreach(place RANGE 1 4)
      if(place GREATER used)
        string(APPEND text "=")
      else()
        math(EXPR digit "(${value} >> (24 - 6 * ${place})) & 63")
        string(SUBSTRING "${digits}" ${digit} 1 character)
        string(APPEND text "${character}")
      endif()
    endforeach()
  endforeach()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${FRAME}.html FIRST_FRAME)
file(READ ${HERE}/page.css page)
file(READ ${FRAME}.css frame)
set(STYLE "${page}${frame}")
string(SHA256 style_digest "${STYLE}")
base64_of_hex(${style_digest} STYLE_HASH)
include(${HERE}/../cmake/how-to-play.cmake)
how_to_play(html HOW_TO_PLAY)
set(WORKER_SCRIPT "")
if(WORKER)
  set(WORKER_SCRIPT ${WORKER}.js)
endif()
configure_file(${HERE}/index.html.in ${SITE}/index.html @ONLY)

# Whatever an earlier build left in the folder and this one did not write goes, so that only
# the site is published.
set(programs ${TARGET})
if(WORKER)
  list(APPEND programs ${WORKER})
endif()
list(JOIN programs "|" programs)
file(GLOB names RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM names sw.js)
foreach(name IN LISTS names)
  if(NOT name IN_LIST COPIED AND NOT name MATCHES "^(index\\.html|(${programs})\\.(js|wasm))$")
    file(REMOVE_RECURSE ${SITE}/${name})
    list(REMOVE_ITEM names ${name})
  endif()
endforeach()
list(SORT names)
set(contents "")
set(files "'./'")
foreach(name IN LISTS names)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND contents "${name} ${hash}\n")
  string(APPEND files ", '${name}'")
endforeach()
string(SHA256 HASH "${contents}")
string(SUBSTRING ${HASH} 0 16 HASH)
set(FILES ${files})
configure_file(${HERE}/sw.js.in ${SITE}/sw.js @ONLY)
