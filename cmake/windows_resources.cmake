# The Windows programs' resources: the drawn icon (the one the Debian package installs),
# version information from project(VERSION), and a manifest declaring per-monitor DPI
# awareness. The icon is drawn by a native tavix-icon: TAVIX_ICON, or the one of the native
# build TAVIX_NATIVE_BUILD_DIR names; without one the programs have no icon.
set(TAVIX_ICON "" CACHE FILEPATH "A native tavix-icon to draw the Windows programs' icon")
set(TAVIX_ICON_PROGRAM ${TAVIX_ICON})
if(NOT TAVIX_ICON_PROGRAM AND TAVIX_NATIVE_BUILD_DIR AND EXISTS ${TAVIX_NATIVE_BUILD_DIR}/tools/icon/tavix-icon)
  set(TAVIX_ICON_PROGRAM ${TAVIX_NATIVE_BUILD_DIR}/tools/icon/tavix-icon)
endif()

set(TAVIX_RESOURCE_DIR ${CMAKE_BINARY_DIR}/windows-resources)
set(TAVIX_ICON_FILE "")
if(TAVIX_ICON_PROGRAM)
  set(TAVIX_ICON_FILE ${TAVIX_RESOURCE_DIR}/tavix-edit.ico)
  add_custom_command(
    OUTPUT ${TAVIX_ICON_FILE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVIX_RESOURCE_DIR}
    COMMAND ${TAVIX_ICON_PROGRAM} --ico ${TAVIX_ICON_FILE}
    DEPENDS ${TAVIX_ICON_PROGRAM}
    COMMENT "Drawing the Windows icon")
  add_custom_target(tavix_windows_icon DEPENDS ${TAVIX_ICON_FILE})
else()
  message(STATUS "No native tavix-icon (TAVIX_ICON or TAVIX_NATIVE_BUILD_DIR): the Windows programs get no icon")
endif()

# tavix_windows_resources(TARGET FILE_NAME DESCRIPTION)
function(tavix_windows_resources target file_name description)
  set(TAVIX_RC_NAME ${target})
  set(TAVIX_RC_FILENAME ${file_name})
  set(TAVIX_RC_DESCRIPTION ${description})
  set(TAVIX_RC_MANIFEST ${TAVIX_RESOURCE_DIR}/${target}.manifest)
  set(TAVIX_RC_ICON "")
  if(TAVIX_ICON_FILE)
    set(TAVIX_RC_ICON "1 ICON \"${TAVIX_ICON_FILE}\"")
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/program.manifest.in ${TAVIX_RC_MANIFEST} @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/program.rc.in
                 ${TAVIX_RESOURCE_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${TAVIX_RESOURCE_DIR}/${target}.rc)
  set_source_files_properties(${TAVIX_RESOURCE_DIR}/${target}.rc TARGET_DIRECTORY ${target}
    PROPERTIES OBJECT_DEPENDS "${TAVIX_ICON_FILE};${TAVIX_RC_MANIFEST}")
  if(TAVIX_ICON_FILE)
    add_dependencies(${target} tavix_windows_icon)
  endif()
endfunction()

tavix_windows_resources(tavix-edit tavix-edit.exe "Tavix Edit, the level editor")
tavix_windows_resources(tavix-edit-console tavix-edit.com "Tavix Edit, the level editor (console)")
tavix_windows_resources(tavix-level tavix-level.exe "Tavix Edit's level tool")
tavix_windows_resources(tavix-sampledata tavix-sampledata.exe "Tavix Edit's sample data writer")
