# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the boxes' texts and titles of tests/screens/boxes.json as a C++ header for the tests
# (box_texts.h, target snl_box_texts): the tests' one record of what each box says. Read again
# whenever the table changes.
set(box_table ${CMAKE_CURRENT_SOURCE_DIR}/screens/boxes.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${box_table})
file(READ ${box_table} box_json)

# A text as a C++ string literal (UTF-8 in the source, as the game's own sources).
function(snl_cxx_literal text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Whether every text of the list `texts` has the same character `n` characters from its start,
# or from its end when `from_end` is true.
function(snl_alike_at texts n from_end out)
  set(alike TRUE)
  set(seen "")
  foreach(text IN LISTS texts)
    set(at ${n})
    if(from_end)
      string(LENGTH "${text}" length)
      math(EXPR at "${length} - ${n} - 1")
    endif()
    string(SUBSTRING "${text}" ${at} 1 c)
    if(seen STREQUAL "")
      set(seen "${c}")
    elseif(NOT c STREQUAL seen)
      set(alike FALSE)
    endif()
  endforeach()
  set(${out} ${alike} PARENT_SCOPE)
endfunction()

# How many characters, at most `limit`, every text of `texts` shares from its start (or its end).
function(snl_alike_run texts limit from_end out)
  set(n 0)
  while(n LESS limit)
    snl_alike_at("${texts}" ${n} ${from_end} alike)
    if(NOT alike)
      break()
    endif()
    math(EXPR n "${n} + 1")
  endwhile()
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# The longest beginning and the longest end that every text of the list `texts` shares, never
# overlapping in the shortest of them: the words around what differs (a colour, a number).
function(snl_common_ends texts head_out tail_out)
  list(GET texts 0 first)
  string(LENGTH "${first}" first_length)
  set(shortest ${first_length})
  foreach(text IN LISTS texts)
    string(LENGTH "${text}" length)
    if(length LESS shortest)
      set(shortest ${length})
    endif()
  endforeach()
  snl_alike_run("${texts}" ${shortest} FALSE head_length)
  math(EXPR room "${shortest} - ${head_length}")
  snl_alike_run("${texts}" ${room} TRUE tail_length)
  string(SUBSTRING "${first}" 0 ${head_length} head)
  math(EXPR at "${first_length} - ${tail_length}")
  string(SUBSTRING "${first}" ${at} ${tail_length} tail)
  set(${head_out} "${head}" PARENT_SCOPE)
  set(${tail_out} "${tail}" PARENT_SCOPE)
endfunction()

set(box_lines "")
set(box_all "")
string(JSON box_count LENGTH "${box_json}" boxes)
math(EXPR box_last "${box_count} - 1")
foreach(i RANGE ${box_last})
  string(JSON name GET "${box_json}" boxes ${i} name)
  string(JSON title GET "${box_json}" boxes ${i} title)
  string(JSON icon GET "${box_json}" boxes ${i} icon)
  string(JSON text_context GET "${box_json}" boxes ${i} textContext)
  string(JSON title_context GET "${box_json}" boxes ${i} titleContext)
  if(NOT icon MATCHES "^(information|none)$")
    message(FATAL_ERROR "${box_table}: ${name} has the icon '${icon}', not information or none")
  endif()
  set(information false)
  if(icon STREQUAL "information")
    set(information true)
  endif()
  snl_cxx_literal("${title}" title)
  snl_cxx_literal("${text_context}" text_context)
  snl_cxx_literal("${title_context}" title_context)
  set(rest "${title}, ${information}, ${text_context}, ${title_context}")
  string(JSON texts ERROR_VARIABLE no_texts GET "${box_json}" boxes ${i} texts)
  if(no_texts)
    string(JSON text GET "${box_json}" boxes ${i} text)
    snl_cxx_literal("${text}" text)
    string(APPEND box_lines "inline constexpr BoxText ${name}{${text}, ${rest}};\n")
    string(APPEND box_all "    ${name},\n")
  else()
    string(JSON n LENGTH "${box_json}" boxes ${i} texts)
    math(EXPR last "${n} - 1")
    string(APPEND box_lines "inline constexpr BoxText ${name}[${n}] = {\n")
    set(texts "")
    foreach(j RANGE ${last})
      string(JSON text GET "${box_json}" boxes ${i} texts ${j})
      if(text MATCHES ";")
        message(FATAL_ERROR "${box_table}: a text of ${name} holds a semicolon, which CMake's "
                            "lists cannot keep: ${text}")
      endif()
      list(APPEND texts "${text}")
      snl_cxx_literal("${text}" text)
      string(APPEND box_lines "    {${text}, ${rest}},\n")
      string(APPEND box_all "    ${name}[${j}],\n")
    endforeach()
    string(APPEND box_lines "};\n")
    snl_common_ends("${texts}" head tail)
    snl_cxx_literal("${head}" head)
    snl_cxx_literal("${tail}" tail)
    string(APPEND box_lines "// What every text of ${name} begins and ends with.\n"
                            "inline constexpr const char* ${name}Head = ${head};\n"
                            "inline constexpr const char* ${name}Tail = ${tail};\n")
  endif()
endforeach()

set(box_header [=[
// Written by tests/box_texts.cmake from tests/screens/boxes.json: edit the table, not this file.
// The boxes' texts and titles as the tests expect them, in the game's English.
#pragma once

namespace snl::testing::boxes {

struct BoxText {
  const char* text;
  const char* title;
  bool information;          // the Information icon; otherwise none
  const char* textContext;   // where the translations keep the text
  const char* titleContext;  // ... and the title
};

@box_lines@
// Every box, in the table's order.
inline constexpr BoxText kAll[] = {
@box_all@};

}  // namespace snl::testing::boxes
]=])
string(CONFIGURE "${box_header}" box_header @ONLY)
set(box_dir ${CMAKE_CURRENT_BINARY_DIR}/box_texts)
file(CONFIGURE OUTPUT ${box_dir}/box_texts.h CONTENT "${box_header}" @ONLY)
add_library(snl_box_texts INTERFACE)
target_include_directories(snl_box_texts INTERFACE ${box_dir})
