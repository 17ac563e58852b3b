# The files the programs read besides their input: the help pages and the
# geomagnetic coefficient files. In the build tree they lie beside the
# programs (bin/help/ and bin/*.cof), copied on every build so a page or file
# changed in the source tree is there for the programs and the tests alike.
# Installed, they go to share/trivanta/help and share/trivanta/data; the
# programs find them from their own folder (core/install/program_files.h).
include(GNUInstallDirs)
# The desktop program's application id: the name of its desktop entry, icon
# and AppStream component, and its window-system application id.
set(TRIVANTA_APP_ID org.trivanta.Trivanta)
set(TRIVANTA_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/trivanta)
file(RELATIVE_PATH TRIVANTA_SHARE_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/trivanta)

file(GLOB help_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/help/*)
file(GLOB cof_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/geomag/*.cof
  ${PROJECT_SOURCE_DIR}/data/geomag/*.COF)

set(program_file_copies)
foreach(file ${help_pages} ${cof_files})
  get_filename_component(name ${file} NAME)
  if(file IN_LIST help_pages)
    set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/help/${name})
  else()
    set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
  endif()
  add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${copy}
    DEPENDS ${file} VERBATIM)
  list(APPEND program_file_copies ${copy})
endforeach()
add_custom_target(trivanta_program_files ALL DEPENDS ${program_file_copies})

install(FILES ${help_pages} DESTINATION ${TRIVANTA_SHARE_DIR}/help)
install(FILES ${cof_files} ${PROJECT_SOURCE_DIR}/data/geomag/PROVENANCE.md
  DESTINATION ${TRIVANTA_SHARE_DIR}/data)
