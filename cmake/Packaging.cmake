# Installation and packages.
#
# On Linux `cmake --install` puts the program into bin/, the German man page
# into share/man/man1/ and the README with the examples into
# share/doc/seitentausch/; `cpack` wraps the same files into a Debian package.
# For Windows the package is a .zip with seitentausch.exe and LIESMICH.txt.

set(CPACK_PACKAGE_NAME seitentausch)
set(CPACK_PACKAGE_VENDOR "Seitentausch-Projekt")
set(CPACK_PACKAGE_CONTACT "Seitentausch-Projekt <seitentausch@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/seitentausch")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exchange odd and even pages of a Braille file")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/")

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

  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
else()
  include(GNUInstallDirs)
  install(TARGETS seitentausch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # Debian wants man pages compressed, and reproducibly so (-n: no name or
  # time stamp in the header). gzip replaces the copy by its .gz.
  find_program(SEITENTAUSCH_GZIP gzip REQUIRED)
  set(man_page ${PROJECT_BINARY_DIR}/seitentausch.1.gz)
  add_custom_command(
    OUTPUT ${man_page}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/seitentausch.1
            ${PROJECT_BINARY_DIR}/seitentausch.1
    COMMAND ${SEITENTAUSCH_GZIP} -9 -n -f ${PROJECT_BINARY_DIR}/seitentausch.1
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/seitentausch.1
    COMMENT "Compressing the man page"
    VERBATIM)
  add_custom_target(seitentausch_man_page ALL DEPENDS ${man_page})
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
          FILES_MATCHING PATTERN "*.brl")

  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
  set(CPACK_DEBIAN_PACKAGE_SECTION text)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # Depends is worked out from the libraries the program links (dpkg-shlibdeps,
  # Debian package dpkg-dev).
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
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
endif()

include(CPack)
