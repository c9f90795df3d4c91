# The display tables the Windows program carries in its folder "tabellen"
# beside seitentausch.exe: the tables README and LIESMICH name, every table
# they include, and LIZENZ.txt, the tables' licence (LGPL-2.1-or-later) with
# a note which files it covers. They are copied from the field's folder
# (SEITENTAUSCH_TABLE_FOLDER, tables/CMakeLists.txt: Debian's
# liblouis-data) when the build is configured.
set(SEITENTAUSCH_CARRIED_TABLES de-eurobrl6.dis de-de.dis en-us-brf.dis unicode.dis)
set(SEITENTAUSCH_TABLE_LICENCE /usr/share/common-licenses/LGPL-2.1
    CACHE FILEPATH "The text of the LGPL 2.1, the licence of the display tables")

# The files of SEITENTAUSCH_CARRIED_TABLES and of every table they include,
# each once, as names in SEITENTAUSCH_TABLE_FOLDER.
function(seitentausch_carried_table_names out_var)
  set(pending ${SEITENTAUSCH_CARRIED_TABLES})
  set(found)
  while(pending)
    list(POP_FRONT pending name)
    if(name IN_LIST found)
      continue()
    endif()
    set(path ${SEITENTAUSCH_TABLE_FOLDER}/${name})
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "The display table ${path} is missing: the Windows build carries it "
                          "(Debian: liblouis-data; or set SEITENTAUSCH_TABLE_FOLDER).")
    endif()
    list(APPEND found ${name})
    file(STRINGS ${path} include_lines REGEX "^[ \t]*include[ \t]")
    foreach(line IN LISTS include_lines)
      string(REGEX REPLACE "^[ \t]*include[ \t]+([^ \t\r]+).*$" "\\1" included "${line}")
      list(APPEND pending ${included})
    endforeach()
  endwhile()
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# Lays out the folder of tables at `folder`: the carried tables byte for
# byte, and LIZENZ.txt with Windows' line ends.
function(seitentausch_table_folder folder)
  seitentausch_carried_table_names(names)
  foreach(name IN LISTS names)
    file(COPY ${SEITENTAUSCH_TABLE_FOLDER}/${name} DESTINATION ${folder})
  endforeach()
  if(NOT EXISTS ${SEITENTAUSCH_TABLE_LICENCE})
    message(FATAL_ERROR "The licence of the display tables, ${SEITENTAUSCH_TABLE_LICENCE}, "
                        "is missing (Debian: base-files).")
  endif()
  list(JOIN names "\n  " listed)
  file(READ ${SEITENTAUSCH_TABLE_LICENCE} lgpl)
  set(note
      "Die Brailletabellen in diesem Ordner sind Anzeigetabellen des
Projekts liblouis (Debian-Paket liblouis-data), unverändert:

  ${listed}

Jede Datei nennt am Anfang ihre Urheber. Sie stehen unter der GNU
Lesser General Public License, Version 2.1 oder (nach Ihrer Wahl)
jeder späteren Version; ihr Text folgt. Nur diese Tabellen stehen
unter ihr, nicht seitentausch selbst (siehe LIZENZ.txt neben
seitentausch.exe).


")
  # The byte-order mark makes every Windows editor read the umlauts as
  # UTF-8, as in LIESMICH.txt.
  string(ASCII 239 187 191 utf8_byte_order_mark)
  file(CONFIGURE OUTPUT ${folder}/LIZENZ.txt CONTENT "${utf8_byte_order_mark}${note}${lgpl}" @ONLY
       NEWLINE_STYLE CRLF)
endfunction()
