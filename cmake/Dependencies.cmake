# Every outside library, found once; layers link the targets named here.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(CURL REQUIRED)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
# The interface's renderer and font metrics: SDL's software renderer needs no display.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
# The window's sound; its header sits beside SDL's, so only the engine's link needs it.
pkg_check_modules(SDL2_MIXER REQUIRED SDL2_mixer)
# PNG decoding of downloaded pictures (engine/images).
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Only the lunar calendar's reference (tools/) links ICU, not the game.
find_package(ICU REQUIRED COMPONENTS i18n uc)
if(QUILLAN_BENCH)
  find_package(benchmark REQUIRED)
endif()
