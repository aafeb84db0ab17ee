# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs lupdate over the game's sources into copies of the translation files and fails when any
# text is left unfinished (new in the code, or never translated) or obsolete (gone from the code).
# -D LUPDATE=... -D WORK=... -D TS_FILES=a;b -D SOURCES=a;b -D OPTIONS=a;b
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK}/${name})
  list(APPEND copies ${WORK}/${name})
endforeach()
# lupdate keeps obsolete texts unless told otherwise; here it must keep them, to find them.
list(REMOVE_ITEM OPTIONS -no-obsolete)
execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCES} -ts ${copies}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${out}${err}")
endif()
set(problems "")
foreach(copy IN LISTS copies)
  file(READ ${copy} text)
  foreach(kind unfinished vanished obsolete)
    string(REGEX MATCHALL "<translation type=\"${kind}\"" hits "${text}")
    list(LENGTH hits n)
    if(n GREATER 0)
      get_filename_component(name ${copy} NAME)
      string(APPEND problems "${name}: ${n} ${kind}\n")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Translations not up to date with the code:\n${problems}lupdate said:\n${out}")
endif()
message(STATUS "Every text of the code is translated in every language; none is obsolete.")
