# What /usr/share/doc and /usr/share/man hold for the Debian package: the
# copyright file, the changelog and a manual page for each program, made from
# its --help and --version by help2man. Compressed as Debian wants them
# (gzip -9n: no name, no time stamp), dated by the changelog's entry so that
# the same sources give the same bytes.

set(rorimet_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/rorimet)
set(rorimet_documents ${CMAKE_BINARY_DIR}/documents)
file(MAKE_DIRECTORY ${rorimet_documents})
# 2026-12-13 00:00:00 UTC, the date of the changelog's latest entry.
set(rorimet_document_epoch 1797120000)

configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${rorimet_documents}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${rorimet_documents}/changelog @ONLY)
find_program(RORIMET_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${rorimet_documents}/changelog.gz
  COMMAND ${RORIMET_GZIP} -9n -c changelog > changelog.gz
  DEPENDS ${rorimet_documents}/changelog
  WORKING_DIRECTORY ${rorimet_documents}
  VERBATIM)
set(rorimet_document_files ${rorimet_documents}/changelog.gz)

find_program(RORIMET_HELP2MAN help2man)
if(RORIMET_HELP2MAN)
  # program, the one line of its NAME section
  foreach(page "rorimet|convert humidity and pressure units in a desktop window"
               "rorimet-convert|convert humidity and pressure units on the command line and in CSV files")
    string(REPLACE "|" ";" page "${page}")
    list(GET page 0 program)
    list(GET page 1 summary)
    add_custom_command(
      OUTPUT ${rorimet_documents}/${program}.1.gz
      COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${rorimet_document_epoch}
              ${RORIMET_HELP2MAN} --no-info --locale=C.UTF-8 --section=1 --name=${summary}
              --output=${program}.1 $<TARGET_FILE:${program}>
      COMMAND ${RORIMET_GZIP} -9nf ${program}.1
      DEPENDS ${program}
      WORKING_DIRECTORY ${rorimet_documents}
      VERBATIM)
    list(APPEND rorimet_document_files ${rorimet_documents}/${program}.1.gz)
    install(FILES ${rorimet_documents}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
else()
  message(WARNING "help2man not found: the package gets no manual pages (scripts/setup.sh installs it)")
endif()
add_custom_target(rorimet_documents ALL DEPENDS ${rorimet_document_files})

install(FILES ${rorimet_documents}/copyright ${rorimet_documents}/changelog.gz DESTINATION ${rorimet_doc_dir})
