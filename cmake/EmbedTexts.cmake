# Turns the string tables (number TAB text, UTF-8) into one C++ source with one raw string
# literal per language, rebuilt whenever a table changes.
function(kv_embed_texts out)
  set(inputs ${ARGN})
  string(REPLACE ";" "|" joined "${inputs}")
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} "-DINPUTS=${joined}"
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedTextsScript.cmake
    DEPENDS ${inputs} ${CMAKE_SOURCE_DIR}/cmake/EmbedTextsScript.cmake
    COMMENT "Embedding string tables"
    VERBATIM)
endfunction()
