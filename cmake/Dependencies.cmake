# The libraries of packages.txt. Each is included by one folder only, behind a header of ours.

find_package(PkgConfig REQUIRED)

pkg_check_modules(icu REQUIRED icu-uc icu-i18n)
pkg_check_modules(sdl REQUIRED sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(gles REQUIRED glesv2)
pkg_check_modules(freetype REQUIRED freetype2)
pkg_check_modules(yaml REQUIRED yaml-cpp)
pkg_check_modules(curl REQUIRED libcurl)
pkg_check_modules(openssl REQUIRED openssl)
pkg_check_modules(archives REQUIRED zlib libzip liblzma)
pkg_check_modules(httplib REQUIRED cpp-httplib)

# Only the link lines differ between targets: a definition that one had and another lacked would void the
# precompiled headers.
include_directories(SYSTEM ${sdl_INCLUDE_DIRS} ${freetype_INCLUDE_DIRS})

set(TW_BASE_LIBRARIES ${icu_LIBRARIES})
set(TW_ENGINE_LIBRARIES
    ${sdl_LIBRARIES} ${gles_LIBRARIES} ${freetype_LIBRARIES} ${yaml_LIBRARIES} ${archives_LIBRARIES} tinygltf Recast Detour)
set(TW_GAME_LIBRARIES ${curl_LIBRARIES} ${openssl_LIBRARIES} ${archives_LIBRARIES})
set(TW_STANDIN_LIBRARIES ${httplib_LIBRARIES} ${openssl_LIBRARIES} ${archives_LIBRARIES})
