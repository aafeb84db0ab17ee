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
    foreach(j RANGE ${last})
      string(JSON text GET "${box_json}" boxes ${i} texts ${j})
      snl_cxx_literal("${text}" text)
      string(APPEND box_lines "    {${text}, ${rest}},\n")
      string(APPEND box_all "    ${name}[${j}],\n")
    endforeach()
    string(APPEND box_lines "};\n")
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
