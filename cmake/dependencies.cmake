find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# What the library links. Each of these also builds for Android; glm, nlohmann-json and stb are headers only.
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    fmt spdlog glesv2 freetype2 harfbuzz fribidi libunibreak libcurl libpng libturbojpeg libwebp libwebpdemux libsodium)
find_library(VELMORA_GIF_LIBRARY gif REQUIRED)

add_library(velmora_dependencies INTERFACE)
target_link_libraries(velmora_dependencies INTERFACE PkgConfig::EngineLibraries ${VELMORA_GIF_LIBRARY} Threads::Threads)

find_program(VELMORA_RSVG_CONVERT rsvg-convert REQUIRED)
find_path(VELMORA_INTER_FOLDER Inter-Regular.otf PATHS /usr/share/fonts/opentype/inter NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# The font's licence asks that it travel with every copy, and the library carries the font.
find_file(VELMORA_INTER_LICENCE copyright PATHS /usr/share/doc/fonts-inter NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
