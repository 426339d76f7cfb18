# Libraries the game and its libraries need.
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)

# tweeny is header-only and ships no CMake config.
find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)
add_library(bk_tweeny INTERFACE)
set_target_properties(bk_tweeny PROPERTIES EXPORT_NAME tweeny)
# The installed package finds tweeny again on the user's machine (BrindlekeepConfig.cmake).
target_include_directories(bk_tweeny SYSTEM INTERFACE $<BUILD_INTERFACE:${TWEENY_INCLUDE_DIR}>)

# Only for the tests and the benchmarks.
function(bk_require_for option)
  foreach(package ${ARGN})
    if(NOT ${package}_FOUND)
      message(FATAL_ERROR "${option} is on but ${package} was not found. "
        "Install it (scripts/install-deps.sh) or configure with -D${option}=OFF.")
    endif()
  endforeach()
endfunction()
if(BK_BUILD_TESTS)
  find_package(GTest)
  bk_require_for(BK_BUILD_TESTS GTest)
endif()
if(BK_BUILD_BENCH)
  find_package(benchmark)
  find_package(Boost)  # signals2, the comparison in DispatchBench
  bk_require_for(BK_BUILD_BENCH benchmark Boost)
endif()

# Window, drawing, text, images and sound.
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_mixer REQUIRED)

# Collision world (no dynamics). Its own CMake config is broken; pkg-config is not.
find_package(PkgConfig REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Recast, Detour and DetourCrowd ship no CMake config.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd)
  find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
endforeach()
add_library(bk_recast INTERFACE)
target_include_directories(bk_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(bk_recast INTERFACE
  ${RECAST_DetourCrowd_LIBRARY} ${RECAST_Detour_LIBRARY} ${RECAST_Recast_LIBRARY})

# Secrets at rest (client) and password hashes (back end).
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)

# The reference back end's HTTP server, and PostgreSQL storage for it.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(PQXX REQUIRED IMPORTED_TARGET libpqxx)
