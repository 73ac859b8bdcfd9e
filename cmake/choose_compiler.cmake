# Runs before project(), so that a bare `cmake -B build` picks clang.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(CMAKE_CXX_COMPILER NAMES clang++-19 clang++)
    if(NOT CMAKE_CXX_COMPILER)
        message(FATAL_ERROR "Ridiver is built with clang 19. scripts/setup.sh installs it.")
    endif()
endif()
