# Language, warnings and the layout of the build tree, which is also that of an installation.

option(BUILD_TESTING "Build the tests" ON)
option(NUV_WERROR "Treat warnings as errors" OFF)
option(NUV_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Options and records are written with designated initialisers that name only what differs from the default.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(NUV_WERROR)
  add_compile_options(-Werror)
endif()

if(NUV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(NUV_DRIVE_N ${PROJECT_BINARY_DIR}/share/nuv)
set(NUV_SAMPLES ${PROJECT_BINARY_DIR}/share/nuv-samples)
file(MAKE_DIRECTORY ${NUV_DRIVE_N} ${NUV_SAMPLES})
install(DIRECTORY ${PROJECT_BINARY_DIR}/share/ DESTINATION share)

enable_testing()
