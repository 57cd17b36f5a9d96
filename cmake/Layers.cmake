# The game's layers, one static library per folder, each linking only the layers below
# it. Static libraries alone would let a call upward slip through whenever the program
# happens to link the higher layer too, so every layer but the top one is also linked
# whole into a small program of its own with only the layers below: a call that needs a
# higher layer is then a link error at build time.
set(ZELVORA_LINK_CHECK_MAIN ${CMAKE_CURRENT_LIST_DIR}/link_check_main.cpp)

function(zelvora_layer name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

function(zelvora_layer_link_check name)
  add_executable(${name}_link_check ${ZELVORA_LINK_CHECK_MAIN})
  target_link_libraries(${name}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
endfunction()
