# Writes the site's page and service worker, after every build:
#   cmake -DSITE=... -DHERE=... -DTARGET=... [-DWORKER=...] -DFRAME=... -DPICTURES_DIR=... -DCOPIED=... -P site.cmake
# The page takes in the game's first frame in every language (FRAME/frame-LL.html) and its style
# sheet with the frame's places (page.css, FRAME/frame.css), inline so that nothing else holds the
# frame back, and the script in its head that chooses the language (head.js.in, with the table and
# the page's own lines of FRAME/); the policy allows that style and that script by their hashes.
# Each language's frame and text show only under its <html lang>. Below the game area, what the
# page is; how to play, from data/how-to-play.md as each language has it, is a dialog for the
# program to open, its picture's panels drawn once (PICTURES_DIR/pictures.svg, with their shape in
# pictures.css) for every language's text to show. The page names the program and its
# worker program. The service worker lists the site's files, the worker program's among them,
# and names its cache by a hash of their content.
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

# A text as a JavaScript string.
function(quoted text result)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${result} "\"${text}\"" PARENT_SCOPE)
endfunction()

include(${HERE}/../cmake/how-to-play.cmake)
file(READ ${FRAME}/languages.json LANGUAGES)
file(GLOB frames RELATIVE ${FRAME} ${FRAME}/frame-*.html)
list(SORT frames)
list(REMOVE_ITEM frames frame-en.html)
list(PREPEND frames frame-en.html) # English first: the page's language until its head says another
set(FIRST_FRAME "")
set(ABOUT "")
set(GUIDES "")
set(WORDS "")
set(hidden "")
set(WORDS_SEPARATOR "")
foreach(name IN LISTS frames)
  string(REGEX REPLACE "^frame-(.*)\\.html$" "\\1" tag ${name})
  string(REPLACE "_" "-" lang ${tag})
  set(marked "lang=\"${lang}\" data-language=\"${lang}\"")
  file(READ ${FRAME}/${name} frame)
  string(REPLACE "class=\"korvelle-room korvelle-early\"" "class=\"korvelle-room korvelle-early\" ${marked}" frame "${frame}")
  string(REPLACE "class=\"korvelle-bar korvelle-early-bar\"" "class=\"korvelle-bar korvelle-early-bar\" ${marked}" frame
         "${frame}")
  # Each language's choices a group of their own: one group's checked item would uncheck another's.
  string(REPLACE "name=\"korvelle-early-" "name=\"korvelle-early-${lang}-" frame "${frame}")
  string(APPEND FIRST_FRAME "${frame}")
  file(READ ${FRAME}/words-${tag}.txt lines)
  string(REGEX MATCH "^([^\n]*)\n([^\n]*)\n([^\n]*)\n([^\n]*)\n([^\n]*)" lines "${lines}")
  quoted("${CMAKE_MATCH_1}" not_loaded)
  quoted("${CMAKE_MATCH_2}" not_started)
  set(offline "${CMAKE_MATCH_3}")
  set(ok "${CMAKE_MATCH_5}")
  string(REGEX REPLACE "\\(&.\\)$|&" "" guide_title "${CMAKE_MATCH_4}") # without an access key
  string(APPEND WORDS "${WORDS_SEPARATOR}\"${lang}\":[${not_loaded},${not_started}]")
  set(WORDS_SEPARATOR ",")
  set(HOW_TO_PLAY_SOURCE ${FRAME}/how-to-play-${tag}.md)
  how_to_play(html text)
  string(APPEND ABOUT "<section class=\"korvelle-about\" ${marked} aria-labelledby=\"korvelle-heading-${lang}\">\n"
         "<h1 id=\"korvelle-heading-${lang}\">Korvelle</h1>\n<p>${offline}</p>\n</section>\n")
  string(APPEND GUIDES "<dialog class=\"korvelle-question korvelle-guide\" ${marked} aria-labelledby=\"korvelle-guide-${lang}\">\n"
         "<h1 id=\"korvelle-guide-${lang}\">${guide_title}</h1>\n<div class=\"korvelle-guide-text\">\n${text}\n</div>\n"
         "<div><button type=\"button\">${ok}</button></div>\n</dialog>\n")
  string(APPEND hidden "html:not([lang=\"${lang}\"]) [data-language=\"${lang}\"] { display: none; }\n")
endforeach()
string(REGEX REPLACE "\n$" "" ABOUT "${ABOUT}")
string(REGEX REPLACE "\n$" "" GUIDES "${GUIDES}")
# The picture's symbols wait in a template, out of the first frame's way (building their SVG made
# it a third slower), until the guide first opens.
file(READ ${PICTURES_DIR}/pictures.svg PICTURES)
set(PICTURES "<template class=\"korvelle-pictures\">${PICTURES}</template>")
set(WORDS "{${WORDS}}")
file(READ ${HERE}/page.css page)
file(READ ${FRAME}/frame.css frame)
file(READ ${PICTURES_DIR}/pictures.css pictures)
set(STYLE "${page}${frame}${pictures}/* Each language's first frame and text, under its <html lang> alone. */\n${hidden}")
string(SHA256 style_digest "${STYLE}")
base64_of_hex(${style_digest} STYLE_HASH)
configure_file(${HERE}/head.js.in ${FRAME}/head.js @ONLY)
file(READ ${FRAME}/head.js HEAD_SCRIPT)
string(SHA256 script_digest "${HEAD_SCRIPT}")
base64_of_hex(${script_digest} SCRIPT_HASH)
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
