# The one file that ships, and its installation as the CMake package VelmoraGallery with the target Velmora::Gallery.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(exports ${PROJECT_SOURCE_DIR}/src/app/exports.map)
add_library(velmora_gallery SHARED)
add_library(Velmora::Gallery ALIAS velmora_gallery)
target_link_libraries(velmora_gallery PRIVATE velmora_module)
target_include_directories(velmora_gallery INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_link_options(velmora_gallery PRIVATE LINKER:--version-script=${exports})
# Smaller, for the app's download: what nothing reaches goes, identical functions whose address is never taken become
# one, and the relative relocations of vtables and tables take a word for many.
target_link_options(velmora_gallery PRIVATE LINKER:--gc-sections LINKER:--icf=safe LINKER:-z,pack-relative-relocs)
if(NOT VELMORA_SANITIZE)
    # The sanitizers' runtime is the program's to link.
    target_link_options(velmora_gallery PRIVATE LINKER:--no-undefined)
endif()
set_target_properties(velmora_gallery PROPERTIES EXPORT_NAME Gallery LINKER_LANGUAGE CXX LINK_DEPENDS ${exports})

set(package ${CMAKE_INSTALL_LIBDIR}/cmake/VelmoraGallery)
write_basic_package_version_file(VelmoraGalleryConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(TARGETS velmora_gallery EXPORT VelmoraGallery)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/velmora TYPE INCLUDE)
install(EXPORT VelmoraGallery NAMESPACE Velmora:: FILE VelmoraGalleryConfig.cmake DESTINATION ${package})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/VelmoraGalleryConfigVersion.cmake DESTINATION ${package})
install(FILES ${VELMORA_INTER_LICENCE} DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME Inter-LICENSE)
