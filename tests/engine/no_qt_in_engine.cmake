# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a source of the engine includes a Qt header (the engine is plain C++) or reads a
# clock of its own (it asks the screen's port for the time).
file(GLOB sources "${ENGINE_DIR}/*.h" "${ENGINE_DIR}/*.cpp")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)")
  if(includes)
    message(FATAL_ERROR "${source} includes Qt: ${includes}")
  endif()
  file(STRINGS "${source}" clocks REGEX "#[ \t]*include[ \t]*<(chrono|ctime|time\\.h|sys/time\\.h)>|clock_gettime|gettimeofday|steady_clock|system_clock")
  if(clocks)
    message(FATAL_ERROR "${source} reads a clock: ${clocks}")
  endif()
endforeach()
list(LENGTH sources count)
if(count LESS 10)
  message(FATAL_ERROR "found only ${count} engine sources in ${ENGINE_DIR}")
endif()
