# Two precompiled headers serve the whole build: one for the product and one, with GoogleTest, for the tests. Named in
# angle brackets, a header stands in the wrapper that CMake writes as it is, not by its absolute path, which would set
# apart in the cache each checkout's objects.
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE <cmake/precompiled.h>)
add_library(precompiled_tests OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled_tests PRIVATE <cmake/precompiled.h> <gtest/gtest.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gtest)
if(RIDIVER_PCH_LAUNCHER)
    set_target_properties(precompiled precompiled_tests PROPERTIES CXX_COMPILER_LAUNCHER "${RIDIVER_PCH_LAUNCHER}")
endif()

enable_testing()
include(GoogleTest)
# The `test` target, which `cmake --workflow --preset release` builds last, is ctest with its own report of every test,
# on all cores at once, with the output of those that fail. ctest alone can't be given a default of this kind.
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
set(CMAKE_CTEST_ARGUMENTS --parallel ${cores} --output-on-failure --no-tests=error)
add_custom_target(tests)

# ridiver_layer(name folder... [PUBLIC library...] [PRIVATE library...]): a library of every source in those folders
# but main.cpp, less the folders of layers declared before it, and `<name>_tests` from their mirrors under tests/.
# A layer's code includes from its own folders and from those of the layers that it links publicly, and of theirs:
# layers.txt in the build folder lists them, one folder a line with those it may include from, for scripts/lint.sh.
function(ridiver_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    set(folders ${arg_UNPARSED_ARGUMENTS})
    get_property(claimed GLOBAL PROPERTY ridiver_layer_folders)
    set(sources)
    set(test_sources)
    foreach(folder ${folders})
        file(GLOB_RECURSE found RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${folder}/*.cpp)
        file(GLOB_RECURSE found_tests RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS tests/${folder}/*.cpp)
        foreach(inner ${claimed})
            if(inner MATCHES "^${folder}/")
                list(FILTER found EXCLUDE REGEX "^${inner}/")
                list(FILTER found_tests EXCLUDE REGEX "^tests/${inner}/")
            endif()
        endforeach()
        list(APPEND sources ${found})
        list(APPEND test_sources ${found_tests})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set_property(GLOBAL APPEND PROPERTY ridiver_layer_folders ${folders})

    set(uses ${folders})
    foreach(library ${arg_PUBLIC})
        get_property(inherited GLOBAL PROPERTY ridiver_layer_uses_${library})
        list(APPEND uses ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES uses)
    set_property(GLOBAL PROPERTY ridiver_layer_uses_${name} ${uses})
    list(JOIN uses " " line)
    foreach(folder ${folders})
        set_property(GLOBAL APPEND_STRING PROPERTY ridiver_layer_lines "${folder} ${line}\n")
    endforeach()

    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM precompiled)

    if(NOT test_sources)
        return()
    endif()
    add_executable(${name}_tests ${test_sources})
    if(RIDIVER_SANITIZE MATCHES "thread")
        target_sources(${name}_tests PRIVATE tests/support/sanitizer_defaults.cpp)
    endif()
    target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest_main)
    target_precompile_headers(${name}_tests REUSE_FROM precompiled_tests)
    # A parameterised test is named by its name generator alone: without NO_PRETTY_VALUES, ctest's name would end in
    # a print of the parameter, bytes and all.
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name} TIMEOUT 900)
    add_dependencies(tests ${name}_tests)
endfunction()

# A program of `folder`/main.cpp and the libraries that follow.
function(ridiver_program name folder)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
        return()
    endif()
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
endfunction()

# From the bottom up, after the last layer.
function(ridiver_write_layers)
    get_property(lines GLOBAL PROPERTY ridiver_layer_lines)
    file(CONFIGURE OUTPUT layers.txt CONTENT "${lines}")
endfunction()
cmake_language(DEFER CALL ridiver_write_layers)
