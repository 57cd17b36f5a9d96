# zelvora_embed(OUT_CPP INPUT SYMBOL [DEPENDS target...])
# Generates a C++ source that defines
#   extern const unsigned char SYMBOL[]; extern const unsigned int SYMBOL_size;
# from the bytes of INPUT, at build time (INPUT may itself be generated).
set(ZELVORA_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_file.cmake)
function(zelvora_embed out_cpp input symbol)
  cmake_parse_arguments(E "" "" "DEPENDS" ${ARGN})
  add_custom_command(
    OUTPUT ${out_cpp}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${out_cpp} -DSYMBOL=${symbol}
            -P ${ZELVORA_EMBED_SCRIPT}
    DEPENDS ${input} ${ZELVORA_EMBED_SCRIPT} ${E_DEPENDS}
    COMMENT "Embedding ${input}"
    VERBATIM)
endfunction()
