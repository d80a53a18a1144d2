# The libraries of packages.txt. Each is included by one folder only, behind a header of ours.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(icu REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(yaml REQUIRED IMPORTED_TARGET yaml-cpp)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(openssl REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(archives REQUIRED IMPORTED_TARGET zlib libzip liblzma)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

set(TW_BASE_LIBRARIES PkgConfig::icu Threads::Threads)
set(TW_ENGINE_LIBRARIES
    PkgConfig::sdl PkgConfig::gles PkgConfig::freetype PkgConfig::yaml PkgConfig::archives tinygltf Recast Detour)
set(TW_GAME_LIBRARIES PkgConfig::curl PkgConfig::openssl PkgConfig::archives)
set(TW_STANDIN_LIBRARIES PkgConfig::httplib PkgConfig::openssl PkgConfig::archives Threads::Threads)
