# Installation and packages.
#
# On Linux `cmake --install` puts the program into bin/, the German man page
# into share/man/man1/, the bash completion into
# share/bash-completion/completions/ and the README with the examples and the
# licence into share/doc/seitentausch/; `cpack` wraps the same files into a
# Debian package.
# For Windows the package is a .zip with seitentausch.exe, LIESMICH.txt,
# LIZENZ.txt and the folder of display tables, tabellen\ (the Debian package
# depends on liblouis-data instead).

set(CPACK_PACKAGE_NAME seitentausch)
set(CPACK_PACKAGE_VENDOR "Seitentausch-Projekt")
set(CPACK_PACKAGE_CONTACT "Seitentausch-Projekt <seitentausch@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/seitentausch")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exchange odd and even pages of a Braille file")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/")

file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)

if(WIN32)
  # The .zip unpacks into one folder that holds the program and its read-me.
  install(TARGETS seitentausch RUNTIME DESTINATION .)

  # Windows editors expect CR LF; the byte-order mark makes every one of
  # them read the umlauts as UTF-8.
  string(ASCII 239 187 191 utf8_byte_order_mark)
  file(READ ${PROJECT_SOURCE_DIR}/docs/LIESMICH.txt liesmich)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/LIESMICH.txt
       CONTENT "${utf8_byte_order_mark}${liesmich}" @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/LIESMICH.txt DESTINATION .)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/LIZENZ.txt CONTENT "${licence}" @ONLY
       NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/LIZENZ.txt DESTINATION .)

  # The display tables beside the program, where it looks for them: in the
  # build, for the tests under Wine, and in the .zip.
  include(${CMAKE_CURRENT_LIST_DIR}/CarriedTables.cmake)
  seitentausch_table_folder(${PROJECT_BINARY_DIR}/tabellen)
  if(CMAKE_RUNTIME_OUTPUT_DIRECTORY AND NOT CMAKE_RUNTIME_OUTPUT_DIRECTORY STREQUAL PROJECT_BINARY_DIR)
    seitentausch_table_folder(${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/tabellen)
  endif()
  install(DIRECTORY ${PROJECT_BINARY_DIR}/tabellen DESTINATION .)

  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
else()
  include(GNUInstallDirs)
  install(TARGETS seitentausch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # The man page names the installed paths, so it is written for the prefix
  # it is installed under (build/…/man/seitentausch.1). Debian wants man
  # pages compressed, and reproducibly so (-n: no name or time stamp in the
  # header; -k keeps the page beside its .gz).
  find_program(SEITENTAUSCH_GZIP gzip REQUIRED)
  configure_file(${PROJECT_SOURCE_DIR}/docs/seitentausch.1.in ${PROJECT_BINARY_DIR}/man/seitentausch.1
                 @ONLY)
  set(man_page ${PROJECT_BINARY_DIR}/man/seitentausch.1.gz)
  add_custom_command(
    OUTPUT ${man_page}
    COMMAND ${SEITENTAUSCH_GZIP} -9 -n -k -f ${PROJECT_BINARY_DIR}/man/seitentausch.1
    DEPENDS ${PROJECT_BINARY_DIR}/man/seitentausch.1
    COMMENT "Compressing the man page"
    VERBATIM)
  add_custom_target(seitentausch_man_page ALL DEPENDS ${man_page})
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  # The bash completion, written from the option table (request/), where
  # bash loads it when the program's name is first completed.
  get_target_property(bash_completion seitentausch_bash_completion SCRIPT)
  install(FILES ${bash_completion} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
          FILES_MATCHING PATTERN "*.brl")

  set(CPACK_GENERATOR DEB)
  # The package installs under the prefix that the man page names (the
  # package preset sets /usr).
  set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
  set(CPACK_DEBIAN_PACKAGE_SECTION text)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # Depends is worked out from the libraries the program links (dpkg-shlibdeps,
  # Debian package dpkg-dev), and names the field's display tables, which the
  # program reads (tables/).
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS liblouis-data)
  # CPack puts the summary above this and formats the paragraphs for Debian.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "seitentausch reads a Braille text file whose pages end with a form feed,
exchanges each odd page with the even page after it (2, 1, 4, 3, ...; an
odd last page stays last) and writes the result to a second file: the page
order for embossing double-sided Braille by hand when the back of each
sheet is embossed before its front.

Line ends are written as CR LF. Text is read in UTF-8, UTF-16 or code page
1252 and written in code page 1252, or in UTF-8 where 1252 cannot hold a
character. The program refuses to overwrite its input and never loses a
character. Its messages and its manual page are in German.")

  # The licence in Debian's machine-readable form, made from LICENSE: its
  # copyright line and its permission text as the lines of a field (an empty
  # line becomes " .").
  string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" licence_copyright "${licence}")
  set(licence_copyright "${CMAKE_MATCH_1}")
  string(FIND "${licence}" "Permission is hereby granted" permission_start)
  string(SUBSTRING "${licence}" ${permission_start} -1 licence_permission)
  string(STRIP "${licence_permission}" licence_permission)
  string(REPLACE "\n\n" "\n.\n" licence_permission "${licence_permission}")
  string(REPLACE "\n" "\n " licence_permission "${licence_permission}")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${PROJECT_BINARY_DIR}/debian/copyright
                 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

  # Every Debian package carries its changelog, compressed like the man page:
  # the released versions of CHANGELOG.md, one entry each.
  include(${CMAKE_CURRENT_LIST_DIR}/DebianChangelog.cmake)
  seitentausch_debian_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md
                                ${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in
                                ${PROJECT_BINARY_DIR}/debian/changelog.Debian)
  set(changelog ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz)
  add_custom_command(
    OUTPUT ${changelog}
    COMMAND ${SEITENTAUSCH_GZIP} -9 -n -k -f ${PROJECT_BINARY_DIR}/debian/changelog.Debian
    DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.Debian
    COMMENT "Compressing the Debian changelog"
    VERBATIM)
  add_custom_target(seitentausch_changelog ALL DEPENDS ${changelog})
  install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

include(CPack)
