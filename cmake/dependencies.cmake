# Every library comes from the packages in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(gmp REQUIRED IMPORTED_TARGET gmp)

pkg_check_modules(text REQUIRED IMPORTED_TARGET harfbuzz libunibreak)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(lz4 REQUIRED IMPORTED_TARGET liblz4)

# SDL_mixer and libcurl are loaded when they are first needed (mixer_audio.cpp, curl_client.cpp); only their headers
# are needed here.
pkg_check_modules(desktop REQUIRED IMPORTED_TARGET sdl2 egl glesv2)
pkg_check_modules(loaded_later REQUIRED SDL2_mixer libcurl)
find_package(tomlplusplus REQUIRED)

find_package(msgpackc-cxx REQUIRED NAMES msgpackc-cxx msgpack-cxx msgpack)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(serving REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libsodium)
find_library(SQLITECPP SQLiteCpp REQUIRED)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# The game finds its two fonts among its assets.
find_file(MAIN_FONT Mplus2-ExtraBold.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
find_file(FALLBACK_FONT NotoSansCJK-Bold.ttc PATHS /usr/share/fonts/opentype/noto REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/assets/fonts)
file(CREATE_LINK ${MAIN_FONT} ${PROJECT_BINARY_DIR}/assets/fonts/main.otf SYMBOLIC)
file(CREATE_LINK ${FALLBACK_FONT} ${PROJECT_BINARY_DIR}/assets/fonts/fallback.ttc SYMBOLIC)
