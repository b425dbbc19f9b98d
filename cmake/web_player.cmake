# tarovin_web_player(TARGET): makes the executable TARGET the web player and assembles the static
# site around it in site/ of the build folder.
function(tarovin_web_player target)
  set(library ${PROJECT_SOURCE_DIR}/src/platform/web/library.js)
  target_link_libraries(${target} PRIVATE tarovin_platform_web)
  target_link_options(${target} PRIVATE
    "SHELL:--js-library \"${library}\""
    -sENVIRONMENT=web -sMODULARIZE -sEXPORT_ES6 -sINVOKE_RUN=0 -sEXPORTED_RUNTIME_METHODS=callMain
    -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH -sTOTAL_STACK=1048576)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME app LINK_DEPENDS ${library})

  add_custom_target(${target}_site ALL
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DAPP=$<TARGET_FILE_DIR:${target}>/app
            -DSITE=${PROJECT_BINARY_DIR}/site -P ${PROJECT_SOURCE_DIR}/cmake/assemble_site.cmake
    COMMENT "Assembling the site"
    VERBATIM)
  add_dependencies(${target}_site ${target})
endfunction()
