# The Debian package: the programs, a desktop entry with its icon and the level files' type, manual pages, the sample
# data and the package's documentation, laid out for /usr. `cpack -G DEB` in a build tree
# writes it; dependencies come from dpkg-shlibdeps.
set(TAVIX_GENERATED ${CMAKE_BINARY_DIR}/package-files)

add_custom_command(
  OUTPUT ${TAVIX_GENERATED}/sample-data/tiles.mni
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TAVIX_GENERATED}/sample-data
  COMMAND tavix-sampledata ${TAVIX_GENERATED}/sample-data
  DEPENDS tavix-sampledata
  COMMENT "Drawing the sample data for the package")

set(TAVIX_ICON_SIZES 16 32 48 64 128 256)
set(TAVIX_ICON_FILES "")
foreach(size IN LISTS TAVIX_ICON_SIZES)
  list(APPEND TAVIX_ICON_FILES ${TAVIX_GENERATED}/icons/tavix-edit-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${TAVIX_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVIX_GENERATED}/icons
  COMMAND tavix-icon ${TAVIX_GENERATED}/icons
  DEPENDS tavix-icon
  COMMENT "Drawing the icon")

# Manual pages and the changelog compressed as Debian wants them: best compression, no name
# or time stamp inside, so two builds give the same bytes.
set(TAVIX_MAN_PAGES tavix-edit tavix-level tavix-sampledata)
set(TAVIX_COMPRESSED "")
foreach(page IN LISTS TAVIX_MAN_PAGES)
  add_custom_command(
    OUTPUT ${TAVIX_GENERATED}/man/${page}.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVIX_GENERATED}/man
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/docs/man/${page}.1 > ${TAVIX_GENERATED}/man/${page}.1.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/man/${page}.1)
  list(APPEND TAVIX_COMPRESSED ${TAVIX_GENERATED}/man/${page}.1.gz)
endforeach()
add_custom_command(
  OUTPUT ${TAVIX_GENERATED}/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVIX_GENERATED}
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/linux/changelog > ${TAVIX_GENERATED}/changelog.Debian.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/linux/changelog)
list(APPEND TAVIX_COMPRESSED ${TAVIX_GENERATED}/changelog.Debian.gz)

# The guide as an HTML page beside its pictures, and the README with its links pointed at the
# installed files; the Windows zip and installer take them from here too. python3-markdown
# makes the page: Debian's python3, which a python3 earlier on PATH may not be.
find_program(TAVIX_DOCS_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
execute_process(COMMAND ${TAVIX_DOCS_PYTHON} -c "import markdown" RESULT_VARIABLE TAVIX_NO_MARKDOWN
                OUTPUT_QUIET ERROR_QUIET)
if(TAVIX_NO_MARKDOWN)
  message(FATAL_ERROR "python3-markdown not found for ${TAVIX_DOCS_PYTHON}: install the Debian package "
                      "python3-markdown (scripts/install-deps.sh).")
endif()
add_custom_command(
  OUTPUT ${TAVIX_GENERATED}/doc/guide.html ${TAVIX_GENERATED}/doc/README.md
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVIX_GENERATED}/doc
  COMMAND ${TAVIX_DOCS_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/make_docs.py html ${CMAKE_SOURCE_DIR}/docs/guide.md
          ${TAVIX_GENERATED}/doc/guide.html
  COMMAND ${TAVIX_DOCS_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/make_docs.py readme ${CMAKE_SOURCE_DIR}/README.md
          ${TAVIX_GENERATED}/doc/README.md copyright
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/guide.md ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/scripts/make_docs.py
  COMMENT "Making the guide's HTML page")

add_custom_target(tavix_package_files ALL DEPENDS
  ${TAVIX_GENERATED}/sample-data/tiles.mni ${TAVIX_ICON_FILES} ${TAVIX_COMPRESSED}
  ${TAVIX_GENERATED}/doc/guide.html)

install(DIRECTORY ${TAVIX_GENERATED}/sample-data/ DESTINATION share/tavix-edit/sample-data)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/tavix-edit.desktop DESTINATION share/applications)
# The level files' type, which the desktop entry names: shared-mime-info's trigger adds it to
# the system's database when the package is installed.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/tavix-edit-mime.xml DESTINATION share/mime/packages
        RENAME tavix-edit.xml)
foreach(size IN LISTS TAVIX_ICON_SIZES)
  install(FILES ${TAVIX_GENERATED}/icons/tavix-edit-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME tavix-edit.png)
endforeach()
foreach(page IN LISTS TAVIX_MAN_PAGES)
  install(FILES ${TAVIX_GENERATED}/man/${page}.1.gz DESTINATION share/man/man1)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/copyright ${TAVIX_GENERATED}/changelog.Debian.gz
        DESTINATION share/doc/tavix-edit)
# The README, the design notes and the guide (also as HTML) with its pictures and scripts,
# laid out so that every link of theirs finds its file.
install(FILES ${TAVIX_GENERATED}/doc/README.md ${TAVIX_GENERATED}/doc/guide.html ${CMAKE_SOURCE_DIR}/docs/guide.md
              ${CMAKE_SOURCE_DIR}/docs/design.md ${CMAKE_SOURCE_DIR}/docs/tiled-A1.png
              ${CMAKE_SOURCE_DIR}/docs/tiled-episode-1.png
        DESTINATION share/doc/tavix-edit)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/images/ DESTINATION share/doc/tavix-edit/images
        FILES_MATCHING PATTERN "*.png")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/scripts/ DESTINATION share/doc/tavix-edit/scripts)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavix-edit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Tavix Edit developers <${TAVIX_CONTACT_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "level editor for a three-episode DOS platform game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tavix Edit reads the game's graphics files, shows a level with its actors on a
640 x 480, 16-colour screen and lets you paint tiles, copy blocks, undo, place
and remove actors, keep a block library, make new levels, choose background and
music, and save in the game's own level format, byte for byte.
.
The package also holds tavix-level, which renders, inspects and checks level
files, and a sample data set to try the editor without the game.")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The folder chooser of a first start; without one the editor asks on its own screen.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity | kdialog")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

include(CPack)
