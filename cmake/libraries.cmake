# The libraries, all Debian packages; tools/setup.sh installs them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
find_library(STACKTRACE_LIBRARY boost_stacktrace_backtrace REQUIRED)

add_library(stacktrace INTERFACE)
target_compile_definitions(stacktrace INTERFACE BOOST_STACKTRACE_LINK)
target_link_libraries(stacktrace INTERFACE ${STACKTRACE_LIBRARY} ${CMAKE_DL_LIBS})
