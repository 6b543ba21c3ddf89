# Every library comes from Debian packages (scripts/install-deps); nothing is downloaded.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(box2d CONFIG REQUIRED)
find_package(Boost REQUIRED)
find_package(msgpack-cxx CONFIG QUIET)
if(NOT msgpack-cxx_FOUND)
  find_package(msgpack CONFIG REQUIRED)
endif()
find_package(fmt CONFIG REQUIRED)
find_package(spdlog CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(tomlplusplus CONFIG REQUIRED)
find_package(prometheus-cpp CONFIG REQUIRED)
find_package(CURL REQUIRED)
# The archive, where there is one: a launch then loads and relocates one shared library less.
find_library(SQLite3_LIBRARY NAMES libsqlite3.a sqlite3)
find_package(SQLite3 REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)
pkg_check_modules(SDL2_GFX REQUIRED IMPORTED_TARGET SDL2_gfx)
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(SYSTEMD REQUIRED IMPORTED_TARGET libsystemd)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

# spdlog and fmt are compiled into the programs (their header-only forms), and so is toml++: three
# fewer shared libraries for every launch to map and bind.
add_library(swarmfire_log INTERFACE)
target_compile_definitions(swarmfire_log INTERFACE SPDLOG_FMT_EXTERNAL)
target_include_directories(swarmfire_log INTERFACE
  $<TARGET_PROPERTY:spdlog::spdlog_header_only,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(swarmfire_log INTERFACE fmt::fmt-header-only Threads::Threads)
add_library(swarmfire_toml INTERFACE)
target_compile_definitions(swarmfire_toml INTERFACE TOML_HEADER_ONLY=1)
target_include_directories(swarmfire_toml INTERFACE
  $<TARGET_PROPERTY:tomlplusplus::tomlplusplus,INTERFACE_INCLUDE_DIRECTORIES>)

# Libraries the game opens when it first needs them instead of linking them: each pulls in many
# others that a launch would map before its first frame. Their Debian 12 sonames.
set(SWARMFIRE_MIXER_LIBRARY "libSDL2_mixer-2.0.so.0")
set(SWARMFIRE_IMAGE_LIBRARY "libSDL2_image-2.0.so.0")
set(SWARMFIRE_CURL_LIBRARY "libcurl.so.4")
set(SWARMFIRE_TTF_LIBRARY "libSDL2_ttf-2.0.so.0")
set(SWARMFIRE_FONTCONFIG_LIBRARY "libfontconfig.so.1")

# Adds every immediate subfolder of the current source folder that has a CMakeLists.txt.
function(swarmfire_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
