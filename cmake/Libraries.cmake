find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

# What any part of the code may use.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT)

# What only the platform layer may use.
pkg_check_modules(DEVICE REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl bullet openal freetype2 fontconfig sqlite3 libcurl libavformat libavcodec libavutil libswscale stb)
# A definition that only the platform layer had would keep the others from sharing its precompiled header.
set_property(TARGET PkgConfig::DEVICE PROPERTY INTERFACE_COMPILE_OPTIONS "")
add_library(device_libraries INTERFACE)
target_link_libraries(device_libraries INTERFACE
    PkgConfig::DEVICE Recast Detour DetourCrowd DetourTileCache Threads::Threads)
