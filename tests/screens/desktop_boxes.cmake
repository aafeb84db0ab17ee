# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The board's boxes on the player's own desktop: included by CMakeLists.txt in this folder.

# Where the boxes open, read back from an X server under a window manager (openbox): on a
# netbook's 1024 x 600, a 1366 x 768 laptop with a desktop's top bar, 1920 x 1080, and 2560 x
# 1440 at twice the scale.
add_executable(box_placement_test box_placement_test.cpp)
target_link_libraries(box_placement_test PRIVATE snl_screen_harness snl_options)
foreach(case IN ITEMS 1024x600 1366x768-32 1920x1080 2560x1440@2)
  string(REPLACE "@" ";" parts "${case}")
  list(GET parts 0 screen_and_bar)
  string(REPLACE "-" ";" screen_parts "${screen_and_bar}")
  list(GET screen_parts 0 screen)
  set(environment "QT_QPA_PLATFORM=xcb;SNL_SCREEN=${screen};${SNL_ENGLISH}")
  set(name "${screen}")
  list(LENGTH screen_parts bar_given)
  if(bar_given EQUAL 2)
    list(GET screen_parts 1 bar)
    list(APPEND environment "SNL_TOP_BAR=${bar}")
    set(name "${screen}.top_bar")
  endif()
  list(LENGTH parts factor_given)
  if(factor_given EQUAL 2)
    list(GET parts 1 factor)
    list(APPEND environment "QT_SCALE_FACTOR=${factor}")
    set(name "${screen}.at${factor}")
  endif()
  add_test(NAME screens.box_placement_test.${name}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-desktop.sh $<TARGET_FILE:box_placement_test>)
  set_tests_properties(screens.box_placement_test.${name} PROPERTIES
    TIMEOUT 120
    ENVIRONMENT "${environment}")
endforeach()

# No key lost after a box: Enter closes a box and a space follows at once, typed on the real
# keyboard of an X server under openbox, and of weston (wayland_keys_test.sh; skipped where
# weston cannot run).
add_executable(box_keys_test box_keys_test.cpp)
target_link_libraries(box_keys_test PRIVATE snl_screen_harness snl_options)
add_test(NAME screens.box_keys_test.x11
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-desktop.sh $<TARGET_FILE:box_keys_test>)
set_tests_properties(screens.box_keys_test.x11 PROPERTIES
  TIMEOUT 120
  ENVIRONMENT "QT_QPA_PLATFORM=xcb;${SNL_ENGLISH}")
add_test(NAME screens.box_keys_test.wayland
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wayland_keys_test.sh $<TARGET_FILE:box_keys_test>)
set_tests_properties(screens.box_keys_test.wayland PROPERTIES
  TIMEOUT 120
  SKIP_RETURN_CODE 77
  ENVIRONMENT "${SNL_ENGLISH}")
