if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Brightmoor needs clang 19 or later (g++ 12 miscompiles temporaries in co_await "
                        "expressions). Use `cmake --preset default`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Relative paths let every checkout on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Payouts depend on exact single-precision results, so no fused multiply-add.
add_compile_options(-ffp-contract=off -gline-tables-only -Wall -Wextra -Werror
                    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
add_link_options(-fuse-ld=lld-19)

set(BRIGHTMOOR_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(BRIGHTMOOR_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1")
    add_compile_options(-fsanitize=${BRIGHTMOOR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${BRIGHTMOOR_SANITIZE})
else()
    set(CMAKE_CXX_FLAGS_RELEASE "-O2")
endif()
