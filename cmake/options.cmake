# How everything is compiled.

option(FIVEFOLD_TESTS "Build the tests and the benchmark" ON)
option(FIVEFOLD_UNITY "Compile each folder as one unit, which is several times faster" ON)
set(FIVEFOLD_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The game's arithmetic must give the same floats on every machine, so nothing is contracted.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # False alarms of g++ 12: the first in std::string, the second in any source that a unit includes.
    add_compile_options(-Wno-restrict -Wno-subobject-linkage)
endif()

if(FIVEFOLD_SANITIZE)
    add_compile_options(-fsanitize=${FIVEFOLD_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${FIVEFOLD_SANITIZE})
    # clang 14 cannot compile a coroutine with this check.
    add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The programs find the content at ../share/fivefold/content, in the build tree as in an installed copy.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share/fivefold)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/share/fivefold/content SYMBOLIC)
