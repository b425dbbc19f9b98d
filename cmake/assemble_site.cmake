# A script that gathers in SITE all that a web server has to host: the pages and their modules, the
# compiled APP, the cipher modules and the built assets of the project at ROOT.

if(NOT EXISTS ${ROOT}/build/assets/manifest.json)
  message(FATAL_ERROR "The assets are not built. Run: node tools/assets/build.js")
endif()

# Files whose source is gone must not linger.
file(REMOVE_RECURSE ${SITE}/assets ${SITE}/platform ${SITE}/vendor)
file(COPY ${ROOT}/web/ ${APP}.js ${APP}.wasm DESTINATION ${SITE})
file(COPY ${ROOT}/build/assets DESTINATION ${SITE} PATTERN ".*" EXCLUDE)

# Copies a module of an npm package and, in turn, the modules beside it that it imports.
function(vendor package module)
  if(EXISTS ${SITE}/vendor/${package}/${module})
    return()
  endif()
  set(folder ${ROOT}/node_modules/@${package})
  file(COPY ${folder}/${module} ${folder}/LICENSE DESTINATION ${SITE}/vendor/${package})
  file(STRINGS ${folder}/${module} imports REGEX "^import .* from '\\./")
  string(REGEX MATCHALL "[a-z0-9_]+\\.js" imports "${imports}")
  foreach(imported IN LISTS imports)
    vendor(${package} ${imported})
  endforeach()
endfunction()

vendor(noble/ciphers aes.js)
vendor(noble/hashes pbkdf2.js)
vendor(noble/hashes legacy.js)
