if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Ridiver needs clang 19 or later, not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}: g++ 12, for one, "
        "destroys temporaries in a co_await expression twice. Run scripts/setup.sh and use a fresh build folder.")
endif()

set(RIDIVER_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
option(RIDIVER_FUZZ "Link the fuzz targets with libFuzzer" OFF)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only -D_GLIBCXX_ASSERTIONS")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

include_directories(${PROJECT_SOURCE_DIR})
# No fused multiply-add: clients and servers must round alike.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
                    "SHELL:-Xclang -fno-pch-timestamp")
# The standard library of GCC 12 trips its own deprecation warning in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=lld)

if(RIDIVER_SANITIZE)
    add_compile_options(-O1 -fsanitize=${RIDIVER_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${RIDIVER_SANITIZE})
endif()
if(RIDIVER_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Paths under the checkout reach the cache relative to the build folder, the folder itself is left out, the wrappers of
# the precompiled headers include them through the include path, not by an absolute one (cmake/targets.cmake), and the
# precompiled headers are hashed by what went into them (cmake/pch_checksum.sh): so build folders at the same depth,
# in this checkout or in another clone anywhere else, share what they compile alike.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1 ${CCACHE})
    set(RIDIVER_PCH_LAUNCHER
        ${PROJECT_SOURCE_DIR}/cmake/pch_checksum.sh ${PROJECT_SOURCE_DIR} ${CMAKE_CXX_COMPILER_LAUNCHER})
    # The driver's own -include finds the header's .pch beside it, and ccache makes its path relative, as it can't
    # behind -Xclang. Making a precompiled header keeps -Xclang, so each folder makes its own, never another's copy.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
endif()

# Programs look for their data beside their own folder.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
