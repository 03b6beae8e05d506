# A delay-load import library for a DLL: its functions bind on the first call, so the DLL (and
# what it loads in turn) is not loaded before the program's first window is on its way.
# Made from the stock import library's symbols; dlltool writes the delay-load thunks.
function(korvelle_delay_import target dll)
  find_library(stock ${dll} REQUIRED NO_CACHE)
  find_program(nm x86_64-w64-mingw32-nm REQUIRED)
  find_program(dlltool x86_64-w64-mingw32-dlltool REQUIRED)
  execute_process(COMMAND ${nm} -g ${stock} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "__imp_[A-Za-z0-9_]+" imports "${symbols}")
  list(REMOVE_DUPLICATES imports)
  list(TRANSFORM imports REPLACE "^__imp_" "")
  list(JOIN imports "\n" exports)
  set(def ${CMAKE_CURRENT_BINARY_DIR}/${dll}.def)
  set(lib ${CMAKE_CURRENT_BINARY_DIR}/lib${dll}_delayed.a)
  file(WRITE ${def} "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
  execute_process(COMMAND ${dlltool} --input-def ${def} --output-delaylib ${lib} COMMAND_ERROR_IS_FATAL ANY)
  target_link_libraries(${target} PRIVATE ${lib} delayimp)
endfunction()
