# All from the packages in scripts/packages.txt.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(OpenSSL REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# Its audio back ends' own compiler flags are of no use to us, and clash with the precompiled header.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(ENet REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# Boost's HTTP parser and sockets, header-only. Not its package's target, whose definitions the precompiled header
# wouldn't share.
find_path(BEAST_INCLUDE boost/beast/http.hpp REQUIRED)
add_library(Beast INTERFACE IMPORTED)
target_include_directories(Beast INTERFACE ${BEAST_INCLUDE})

find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(Recast INTERFACE IMPORTED)
target_include_directories(Recast INTERFACE ${RECAST_INCLUDE})
foreach(part Recast Detour)
    find_library(${part}_LIBRARY ${part} REQUIRED)
    target_link_libraries(Recast INTERFACE ${${part}_LIBRARY})
endforeach()

# A precompiled header serves only targets with its own definitions, so the libraries' are given to every target.
add_compile_definitions(FMT_SHARED _REENTRANT RIDIVER_VERSION="${PROJECT_VERSION}")
