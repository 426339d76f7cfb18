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
