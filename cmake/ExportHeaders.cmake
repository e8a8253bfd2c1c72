# A library's users include its headers as "<folder>/header.h" and see nothing else of src/:
# each library exports a folder of its own in the build tree that holds one link, named after
# its source folder, to that folder.
function(crustopolis_export_headers target)
  get_filename_component(name ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(dir ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${dir})
  if(NOT EXISTS ${dir}/${name})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${dir}/${name} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${dir})
endfunction()
