# quorbel_headers(<target> <PUBLIC|PRIVATE|INTERFACE>): the target's own
# headers, still included as "<folder>/<name>.h". Each target gets an
# include folder of its own in the build tree that holds only a link named
# for the source folder it is built from; a target that links it sees those
# headers, and no folder of src/ is an include folder. So a target sees its
# own headers and those of the libraries it links, and an include from a
# lower layer to a higher one fails to compile.
function(quorbel_headers target scope)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(dir ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${dir})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${dir}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${dir})
  # For the layer probes (tests/layers): every target with headers, its
  # folder and one header of it.
  file(GLOB headers RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(SORT headers)
  list(GET headers 0 header)
  set_property(GLOBAL APPEND PROPERTY QUORBEL_HEADER_TARGETS ${target})
  set_target_properties(${target} PROPERTIES QUORBEL_HEADER_FOLDER ${folder} QUORBEL_PROBE_HEADER ${folder}/${header})
endfunction()
