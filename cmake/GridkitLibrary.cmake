# SPDX-License-Identifier: MIT
# How every gridkit library is made, installed and described.
#
# The sources include each other as "gridkit/<folder>/<file>.h", the form an
# installed consumer uses. In the build tree that prefix is a folder of links
# to the source folders, beside the generated export headers, so no source
# folder is ever on an include path by its bare name.

include(GenerateExportHeader)
include(GNUInstallDirs)

set(GRIDKIT_BUILD_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${GRIDKIT_BUILD_INCLUDE_DIR}/gridkit)
foreach(folder host engine export print entry progress lookup platform apps)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${GRIDKIT_BUILD_INCLUDE_DIR}/gridkit/${folder}
       SYMBOLIC)
endforeach()
# The widgets are what a Qt developer includes first: "gridkit/widgets/...".
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/platform/widgets ${GRIDKIT_BUILD_INCLUDE_DIR}/gridkit/widgets
     SYMBOLIC)
# Hosting (CreateObject, CallByName) is included as "gridkit/hosting/...".
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/platform/hosting ${GRIDKIT_BUILD_INCLUDE_DIR}/gridkit/hosting
     SYMBOLIC)

# <gridkit/version.h>: the version every part of the kit reports.
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${GRIDKIT_BUILD_INCLUDE_DIR}/gridkit/version.h
               @ONLY)
install(FILES ${GRIDKIT_BUILD_INCLUDE_DIR}/gridkit/version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/gridkit)

set(GRIDKIT_PKGCONFIG_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/gridkit.pc.in)

# gridkit_library(NAME
#   SOURCES ...                  the library's .cpp files
#   PUBLIC_HEADERS ...           headers installed for consumers (source-relative)
#   INCLUDE_FOLDER PATH          where its headers install under gridkit/
#                                (default: their source folder)
#   EXPORT_BASE NAME             export header gridkit/<name>_export.h, macro
#                                GRIDKIT_<NAME>_EXPORT; made once per base
#   DESCRIPTION TEXT             for the pkg-config file
#   PC_REQUIRES ...              further pkg-config modules its headers need
#   PUBLIC_LINK ... PRIVATE_LINK ... DEFINITIONS ...)
#
# Makes NAME_objects (the compiled code, which tests link to reach the
# internals) and NAME, the shared library libgridkit_SHORT.so with a versioned
# SONAME that exports only what its headers mark. It is installed as gridkit::SHORT with a
# pkg-config file gridkit-SHORT.pc, SHORT being NAME without a "gridkit_"
# prefix (underscores become hyphens in the file name).
function(gridkit_short_name name out)
  string(REGEX REPLACE "^gridkit_" "" short "${name}")
  set(${out} ${short} PARENT_SCOPE)
endfunction()

function(gridkit_pkgconfig_name name out)
  gridkit_short_name(${name} short)
  string(REPLACE "_" "-" pc "gridkit-${short}")
  set(${out} ${pc} PARENT_SCOPE)
endfunction()

function(gridkit_library name)
  cmake_parse_arguments(ARG "" "EXPORT_BASE;DESCRIPTION;INCLUDE_FOLDER"
                        "SOURCES;PUBLIC_HEADERS;PUBLIC_LINK;PRIVATE_LINK;DEFINITIONS;PC_REQUIRES" ${ARGN})
  gridkit_short_name(${name} short)

  add_library(${name}_objects OBJECT ${ARG_SOURCES})
  target_include_directories(${name}_objects PUBLIC $<BUILD_INTERFACE:${GRIDKIT_BUILD_INCLUDE_DIR}>)
  target_compile_features(${name}_objects PUBLIC cxx_std_20)
  target_link_libraries(${name}_objects PUBLIC ${ARG_PUBLIC_LINK} PRIVATE ${ARG_PRIVATE_LINK})
  target_compile_definitions(${name}_objects PRIVATE ${ARG_DEFINITIONS})

  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objects>)
  add_library(gridkit::${short} ALIAS ${name})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${GRIDKIT_BUILD_INCLUDE_DIR}>
                                            $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LINK} PRIVATE ${ARG_PRIVATE_LINK})
  # The file carries the project's name (libgridkit_pormanta.so.0), so that
  # it cannot be taken for another project's library in the system's folder.
  set_target_properties(${name} PROPERTIES
    OUTPUT_NAME gridkit_${short}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    EXPORT_NAME ${short}
    INSTALL_RPATH "$ORIGIN")

  string(TOLOWER "${ARG_EXPORT_BASE}" base)
  set(export_header ${GRIDKIT_BUILD_INCLUDE_DIR}/gridkit/${base}_export.h)
  get_property(made GLOBAL PROPERTY GRIDKIT_EXPORT_HEADER_${base})
  if(NOT made)
    string(TOUPPER "GRIDKIT_${ARG_EXPORT_BASE}" macro_base)
    generate_export_header(${name} BASE_NAME ${macro_base} EXPORT_FILE_NAME ${export_header})
    set_property(GLOBAL PROPERTY GRIDKIT_EXPORT_HEADER_${base} TRUE)
    install(FILES ${export_header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/gridkit)
  endif()

  # Each library is a component of the CMake package with targets of its
  # own, so that find_package(gridkit COMPONENTS ...) loads only what the
  # named libraries need: the package's libraries they link, and Qt only for
  # those that name Qt in their interface.
  install(TARGETS ${name} EXPORT gridkit_${short}_targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(EXPORT gridkit_${short}_targets NAMESPACE gridkit::
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/gridkit FILE gridkit-${short}-targets.cmake)
  set(needs "")
  set(qt "")
  foreach(dependency IN LISTS ARG_PUBLIC_LINK ARG_PRIVATE_LINK)
    if(dependency MATCHES "^Qt6::(.+)$")
      if(dependency IN_LIST ARG_PUBLIC_LINK)
        list(APPEND qt ${CMAKE_MATCH_1})
      endif()
    elseif(TARGET ${dependency} AND NOT dependency MATCHES "::")
      get_target_property(type ${dependency} TYPE)
      if(type STREQUAL "SHARED_LIBRARY")
        gridkit_short_name(${dependency} dependency_short)
        list(APPEND needs ${dependency_short})
      endif()
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY GRIDKIT_COMPONENTS ${short})
  set_property(GLOBAL PROPERTY GRIDKIT_NEEDS_${short} "${needs}")
  set_property(GLOBAL PROPERTY GRIDKIT_QT_${short} "${qt}")
  foreach(header IN LISTS ARG_PUBLIC_HEADERS)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    get_filename_component(folder ${relative} DIRECTORY)
    if(ARG_INCLUDE_FOLDER)
      set(folder ${ARG_INCLUDE_FOLDER})
    endif()
    install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/gridkit/${folder})
    # The API reference documents what is installed.
    if(IS_ABSOLUTE ${header})
      set_property(GLOBAL APPEND PROPERTY GRIDKIT_PUBLIC_HEADERS ${header})
    else()
      set_property(GLOBAL APPEND PROPERTY GRIDKIT_PUBLIC_HEADERS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    endif()
  endforeach()

  # pkg-config: the package's own libraries it needs are its requirements.
  gridkit_pkgconfig_name(${name} pc_name)
  set(requires ${ARG_PC_REQUIRES})
  foreach(dependency IN LISTS ARG_PUBLIC_LINK)
    if(TARGET ${dependency} AND NOT dependency MATCHES "::")
      gridkit_pkgconfig_name(${dependency} dependency_pc)
      list(APPEND requires ${dependency_pc})
    endif()
  endforeach()
  list(JOIN requires ", " GRIDKIT_PC_REQUIRES)
  set(GRIDKIT_PC_NAME ${pc_name})
  set(GRIDKIT_PC_DESCRIPTION "${ARG_DESCRIPTION}")
  set(GRIDKIT_PC_LIBRARY gridkit_${short})
  file(RELATIVE_PATH GRIDKIT_PC_PREFIX_FROM_PCFILEDIR
       ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
  configure_file(${GRIDKIT_PKGCONFIG_TEMPLATE} ${PROJECT_BINARY_DIR}/pkgconfig/${pc_name}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${pc_name}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

# The package's components, in the order they were made (each after what it
# needs), with what each needs: written for gridkitConfig.cmake.
function(gridkit_write_components file)
  get_property(components GLOBAL PROPERTY GRIDKIT_COMPONENTS)
  set(text "set(_gridkit_components ${components})\n")
  foreach(component IN LISTS components)
    get_property(needs GLOBAL PROPERTY GRIDKIT_NEEDS_${component})
    get_property(qt GLOBAL PROPERTY GRIDKIT_QT_${component})
    string(APPEND text "set(_gridkit_needs_${component} ${needs})\n")
    string(APPEND text "set(_gridkit_qt_${component} ${qt})\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()
