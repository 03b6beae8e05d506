# Writes the site's page, style sheet and service worker, after every build:
#   cmake -DSITE=... -DHERE=... -DTARGET=... -DFRAME=... -P site.cmake
# The page and the style sheet take in the game's first frame (FRAME.html, FRAME.css); the
# worker lists the site's files and names its cache by a hash of their content.
file(READ ${FRAME}.html FIRST_FRAME)
configure_file(${HERE}/index.html.in ${SITE}/index.html @ONLY)
file(READ ${HERE}/page.css page)
file(READ ${FRAME}.css frame)
file(WRITE ${FRAME}-korvelle.css "${page}${frame}")
file(COPY_FILE ${FRAME}-korvelle.css ${SITE}/korvelle.css ONLY_IF_DIFFERENT)

file(GLOB names RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM names sw.js)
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
