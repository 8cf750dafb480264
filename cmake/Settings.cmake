# Language level, warnings, sanitizers and the compiler cache.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

option(KINGDOMS_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

add_compile_options(
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror
    -Wno-missing-field-initializers  # option records name only what differs from the default
    -fdebug-compilation-dir=.)
add_link_options(-fuse-ld=lld -Wl,--as-needed)

if(KINGDOMS_SANITIZE)
    # Signed overflow is left undefined here, so that UBSan reports every one of them.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
else()
    # A sum that the tests missed wraps in the field instead of letting the optimiser assume it away.
    add_compile_options(-fwrapv)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths, every checkout shares one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# A static library of every source below `folder`, its main.cpp aside.
function(kingdoms_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} ${ARGN})
endfunction()

# A program, which needs the baked assets to run.
function(kingdoms_program name)
    cmake_parse_arguments(PARSE_ARGV 1 given "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${given_SOURCES})
    target_link_libraries(${name} PRIVATE ${given_LIBRARIES})
    add_dependencies(${name} assets)
endfunction()
