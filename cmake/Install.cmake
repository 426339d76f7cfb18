# `cmake --install`: the program, the assets, the libraries with their headers, and the files
# that let other projects use them (find_package(Brindlekeep) or pkg-config brindlekeep).
include(CMakePackageConfigHelpers)

set(BK_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Brindlekeep)
# The installed program looks for its assets here, relative to its own folder.
set(BK_INSTALL_ASSETSDIR ${CMAKE_INSTALL_DATADIR}/brindlekeep)

install(TARGETS brindlekeep RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${BK_INSTALL_ASSETSDIR} COMPONENT game)

install(TARGETS bk_base bk_crypto bk_tweening bk_engine bk_system bk_tweeny bk_recast
  EXPORT BrindlekeepTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  INCLUDES DESTINATION ${BK_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ DESTINATION ${BK_INSTALL_INCLUDEDIR} COMPONENT development
  FILES_MATCHING PATTERN "*.h"
  PATTERN "app" EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/generated/BrindlekeepVersion.h DESTINATION ${BK_INSTALL_INCLUDEDIR}
  COMPONENT development)
install(EXPORT BrindlekeepTargets NAMESPACE Brindlekeep:: DESTINATION ${BK_INSTALL_CMAKEDIR}
  COMPONENT development)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/BrindlekeepConfig.cmake.in
  ${PROJECT_BINARY_DIR}/BrindlekeepConfig.cmake
  INSTALL_DESTINATION ${BK_INSTALL_CMAKEDIR}
  PATH_VARS BK_INSTALL_ASSETSDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/BrindlekeepConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/BrindlekeepConfig.cmake ${PROJECT_BINARY_DIR}/BrindlekeepConfigVersion.cmake
  DESTINATION ${BK_INSTALL_CMAKEDIR} COMPONENT development)

# The .pc file finds the prefix from its own place, so a prefix given at install time works.
file(RELATIVE_PATH BK_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/brindlekeep.pc.in ${PROJECT_BINARY_DIR}/brindlekeep.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/brindlekeep.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT development)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brindlekeep COMPONENT game)
