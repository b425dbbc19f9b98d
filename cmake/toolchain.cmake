# Language level, warnings, sanitizers and the header libraries that every target may use.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC below 13 miscompiles coroutines. Build with clang: cmake --preset native")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

option(TAROVIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TAROVIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr,function
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

add_library(header_libraries INTERFACE)
if(EMSCRIPTEN)
  # The browser's own exceptions: emulated ones send every call that may throw out through
  # JavaScript and back, which costs a phone a good share of each frame.
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
  # The system's include folder would hide emscripten's own C library, so the few header libraries
  # are linked into a private one.
  set(private_includes ${PROJECT_BINARY_DIR}/include)
  file(MAKE_DIRECTORY ${private_includes})
  foreach(library nlohmann fmt boost)
    file(CREATE_LINK /usr/include/${library} ${private_includes}/${library} SYMBOLIC)
  endforeach()
  target_include_directories(header_libraries SYSTEM INTERFACE ${private_includes})
  target_compile_definitions(header_libraries INTERFACE FMT_HEADER_ONLY)
else()
  find_package(PkgConfig REQUIRED)
  find_package(fmt REQUIRED)
  find_package(nlohmann_json REQUIRED)
  target_link_libraries(header_libraries INTERFACE fmt::fmt nlohmann_json::nlohmann_json)
endif()
