find_package(PkgConfig REQUIRED)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet-float64)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 glesv2 openal stb)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Recast has no package configuration.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd)

set(font_folders share/fonts/truetype/roboto/unhinted/RobotoTTF share/fonts/truetype/roboto share/fonts/TTF)
find_file(MEDIUM_FONT Roboto-Medium.ttf PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES ${font_folders} REQUIRED)
find_file(BOLD_FONT Roboto-Bold.ttf PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES ${font_folders} REQUIRED)
