# Benchmarks, soaks and fuzz targets.

file(GLOB bench_sources CONFIGURE_DEPENDS bench/*.cpp)
if(bench_sources)
    add_executable(ridiver-bench ${bench_sources})
    target_link_libraries(ridiver-bench PRIVATE tour benchmark::benchmark)
    target_precompile_headers(ridiver-bench REUSE_FROM precompiled)
    # The full room's figures stand only for a room that takes what its players do: the bench fails on a refusal.
    add_test(NAME full_room_bench COMMAND ridiver-bench --benchmark_filter=^FullRoomCost/)
    set_tests_properties(full_room_bench PROPERTIES LABELS bench)
    add_dependencies(tests ridiver-bench)
endif()

# The short form of each soak is a test.
foreach(trial "crowd --seconds 40" "outages --every 12" "monkey --frames 3000" "saves --kills 8")
    separate_arguments(trial)
    list(GET trial 0 name)
    add_test(NAME ${name}_soak COMMAND ridiver-soak ${trial})
    set_tests_properties(${name}_soak PROPERTIES LABELS soak TIMEOUT 900)
endforeach()
add_dependencies(tests ridiver-soak)
# The tests start these programs too.
if(RIDIVER_SANITIZE MATCHES "thread")
    foreach(program ridiver ridiver-dev-server ridiver-tour ridiver-soak)
        target_sources(${program} PRIVATE tests/support/sanitizer_defaults.cpp)
    endforeach()
endif()

# fuzz/<name>_fuzzer.cpp is a libFuzzer program in the fuzz preset. In the others it is a test that replays
# fuzz/corpus/<name>/. It links the lowest layers that hold everything it includes.
file(GLOB fuzz_sources CONFIGURE_DEPENDS fuzz/*_fuzzer.cpp)
foreach(source ${fuzz_sources})
    get_filename_component(target ${source} NAME_WE)
    string(REPLACE "_fuzzer" "" name ${target})
    file(STRINGS ${source} includes REGEX "^#include \"")
    set(layers framework)
    if(includes MATCHES "shared/")
        set(layers rules)
    endif()
    # The socket adapter, batching and peers are a layer below the rest of the network.
    string(REGEX REPLACE "client/network/(transport|batching|peer)/" "" beyond_transport "${includes}")
    if(beyond_transport MATCHES "client/network/")
        set(layers network)
    elseif(includes MATCHES "client/network/")
        list(APPEND layers transport)
    endif()

    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE ${layers})
    target_precompile_headers(${target} REUSE_FROM precompiled)
    if(RIDIVER_FUZZ)
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    else()
        target_sources(${target} PRIVATE fuzz/replay.cpp)
        add_test(NAME ${name}_replay COMMAND ${target} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
        add_dependencies(tests ${target})
    endif()
endforeach()

# The lint's memory of the files that passed, and the fuzz script's verdict, each on a small tree of its own; and the
# names of this build's tests.
if(NOT RIDIVER_SANITIZE)
    add_test(NAME tidy_cache COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/scripts/tidy_test.py)
    add_test(NAME fuzz_script COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/scripts/fuzz_test.py)
    add_test(NAME test_names COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/scripts/test_names_test.py ${PROJECT_BINARY_DIR})
    set_tests_properties(tidy_cache fuzz_script test_names PROPERTIES LABELS scripts)
endif()
