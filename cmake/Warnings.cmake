# Warnings for our own code (errors with BK_WARNINGS_AS_ERRORS); third-party headers come in as SYSTEM.
function(bk_target_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers
    $<$<BOOL:${BK_WARNINGS_AS_ERRORS}>:-Werror>
    # GCC 12 at -O3 reports -Wrestrict inside std::string's own copy, and -Wmaybe-uninitialized
    # inside std::string comparisons after inlining (false positives). The second stays a warning.
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-error=maybe-uninitialized>)
endfunction()

# Adds every .cpp under DIR (recursively) to TARGET.
function(bk_glob_sources target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  target_sources(${target} PRIVATE ${sources})
endfunction()

# One test binary per test folder, registered with CTest two ways: each TEST in a
# process of its own, and the whole binary in one process (test
# "<name>.AllInOneProcess", label "one-process"). Both carry the folder's path
# under tests/ as a label, e.g. "core" or "platform/engine":
#   ctest -L one-process      ctest -LE one-process      ctest -L platform/engine
# (Discovered tests take one label only: CMake's discovery splits a list of them.)
function(bk_add_test_folder name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    BK_SOURCE_DIR="${PROJECT_SOURCE_DIR}" BK_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
  bk_target_warnings(${name})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${dir})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120 LABELS ${folder})
  add_test(NAME ${name}.AllInOneProcess COMMAND ${name})
  set_tests_properties(${name}.AllInOneProcess PROPERTIES TIMEOUT 300 LABELS "one-process;${folder}")
endfunction()
