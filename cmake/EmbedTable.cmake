# Published tables compiled in from their data files, never retyped.
#
# tallyra_embed_table(<target> <data file> <symbol>) adds to the target a
# generated source that defines
#     extern const char* const <symbol>[];   // the file's lines, header first
#     extern const int <symbol>Lines;
# It is generated when CMake configures and again whenever the file changes.

function(tallyra_embed_table target file symbol)
  set(out ${CMAKE_BINARY_DIR}/generated/${symbol}.cpp)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DSYMBOL=${symbol} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Could not embed ${file}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file} ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  target_sources(${target} PRIVATE ${out})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED IN AND DEFINED OUT)
  file(STRINGS ${IN} lines ENCODING UTF-8)
  get_filename_component(name ${IN} NAME)
  set(body "// Generated from ${name} by cmake/EmbedTable.cmake; edit the data file instead.\n")
  string(APPEND body "extern const char* const ${SYMBOL}[];\nextern const int ${SYMBOL}Lines;\n")
  string(APPEND body "const char* const ${SYMBOL}[] = {\n")
  set(count 0)
  foreach(line IN LISTS lines)
    string(REPLACE "\\" "\\\\" line "${line}")
    string(REPLACE "\"" "\\\"" line "${line}")
    string(APPEND body "    \"${line}\",\n")
    math(EXPR count "${count} + 1")
  endforeach()
  string(APPEND body "};\nconst int ${SYMBOL}Lines = ${count};\n")
  # Unchanged output keeps its time stamp, so nothing rebuilds needlessly.
  file(WRITE ${OUT}.new "${body}")
  file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
  file(REMOVE ${OUT}.new)
endif()
