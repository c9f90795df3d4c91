# seitentausch_debian_changelog(CHANGELOG ENTRY_TEMPLATE OUT)
#
# Writes the Debian changelog OUT from the released sections of CHANGELOG
# (CHANGELOG.md, Keep a Changelog): each section `## [VERSION] – YYYY-MM-DD`
# becomes one entry, made from ENTRY_TEMPLATE with @entry_version@,
# @entry_changes@ and @entry_date@ (and whatever else the caller's scope
# holds); the section "Unveröffentlicht" carries no version yet and stays out.
# Each `### Kind` heading becomes a top-level item, `  * Kind:`, and each of
# its points `- ...` an item below it, `    - ...`, with its continuation
# lines. The newest section must be the project's version. Editing CHANGELOG
# configures again.

# The day of the week of a date, as Debian's changelog writes it (Sakamoto's
# method: the weekday of 1 March of year y - 1, where January and February
# count as the end of the year before).
function(seitentausch_weekday year month day out)
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET month_offsets ${index} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(names Sun Mon Tue Wed Thu Fri Sat)
  list(GET names ${weekday} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# The date of a released section as Debian's changelog writes it (RFC 5322).
function(seitentausch_debian_date iso_date out)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${iso_date}")
  if(NOT matched)
    message(FATAL_ERROR "not a date YYYY-MM-DD: ${iso_date}")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(month_text ${CMAKE_MATCH_2})
  set(day_text ${CMAKE_MATCH_3})
  # Without a leading zero, which math() would not read as decimal.
  string(REGEX REPLACE "^0" "" month "${month_text}")
  string(REGEX REPLACE "^0" "" day "${day_text}")
  seitentausch_weekday(${year} ${month} ${day} weekday)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR index "${month} - 1")
  list(GET months ${index} month_name)
  set(${out} "${weekday}, ${day_text} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

function(seitentausch_debian_changelog changelog entry_template out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog} ${entry_template})
  file(READ ${changelog} text)
  file(READ ${entry_template} template)
  set(entries "")
  set(entry_version "")
  set(entry_changes "")
  # Line by line, without CMake lists, which would take the text's ";" and
  # "[" apart.
  string(APPEND text "\n## [end]\n")
  while(NOT text STREQUAL "")
    string(FIND "${text}" "\n" line_end)
    string(SUBSTRING "${text}" 0 ${line_end} line)
    math(EXPR rest "${line_end} + 1")
    string(SUBSTRING "${text}" ${rest} -1 text)

    if(line MATCHES "^## ")
      if(NOT entry_version STREQUAL "")
        string(REGEX REPLACE "\n$" "" entry_changes "${entry_changes}")
        string(CONFIGURE "${template}" entry @ONLY)
        string(APPEND entries "${entry}\n")
      endif()
      set(entry_version "")
      set(entry_changes "")
      if(line MATCHES "^## \\[([0-9][0-9.]*)\\] – ([0-9-]+)$")
        set(entry_version ${CMAKE_MATCH_1})
        seitentausch_debian_date(${CMAKE_MATCH_2} entry_date)
        if(entries STREQUAL "" AND NOT entry_version STREQUAL PROJECT_VERSION)
          message(FATAL_ERROR "${changelog}: the newest version is ${entry_version}, "
                              "the project's ${PROJECT_VERSION}")
        endif()
      elseif(NOT line MATCHES "^## \\[(Unveröffentlicht|end)\\]$")
        message(FATAL_ERROR "${changelog}: a section without version and date: ${line}")
      endif()
    elseif(entry_version STREQUAL "")
      # The text above the first section, and the unreleased one.
    elseif(line MATCHES "^### (.+)$")
      if(NOT entry_changes STREQUAL "")
        string(APPEND entry_changes "\n")
      endif()
      string(APPEND entry_changes "  * ${CMAKE_MATCH_1}:\n")
    elseif(line MATCHES "^- (.+)$")
      string(APPEND entry_changes "    - ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  (.+)$")
      string(APPEND entry_changes "      ${CMAKE_MATCH_1}\n")
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "${changelog}: neither a heading nor a point: ${line}")
    endif()
  endwhile()
  if(entries STREQUAL "")
    message(FATAL_ERROR "${changelog}: no released version")
  endif()
  string(REGEX REPLACE "\n\n$" "\n" entries "${entries}")
  file(WRITE ${out} "${entries}")
endfunction()
