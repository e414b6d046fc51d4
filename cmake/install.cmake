# Installs the library and its headers, with a CMake package and a pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS pelix EXPORT pelix INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/pelix.h include/vorn.h TYPE INCLUDE)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/pelix)
install(EXPORT pelix NAMESPACE pelix:: FILE pelix-config.cmake DESTINATION ${package_dir})
write_basic_package_version_file(pelix-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/pelix-config-version.cmake DESTINATION ${package_dir})

# Paths relative to the file itself stay right under `cmake --install --prefix`.
file(RELATIVE_PATH pc_to_include ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
     ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/pelix.pc.in pelix.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/pelix.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
