# Two precompiled headers serve the whole build: one for the product and one, with GoogleTest, for the tests.
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE cmake/precompiled.h)
add_library(precompiled_tests OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled_tests PRIVATE cmake/precompiled.h <gtest/gtest.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gtest)

enable_testing()
include(GoogleTest)
add_custom_target(tests)

# A library of every source in `folder` but main.cpp, and `<name>_tests` from the mirror folder under tests/.
# The remaining arguments are as for target_link_libraries.
function(ridiver_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)

    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    if(NOT test_sources)
        return()
    endif()
    add_executable(${name}_tests ${test_sources})
    if(RIDIVER_SANITIZE MATCHES "thread")
        target_sources(${name}_tests PRIVATE tests/support/sanitizer_defaults.cpp)
    endif()
    target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest_main)
    target_precompile_headers(${name}_tests REUSE_FROM precompiled_tests)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name} TIMEOUT 900)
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
