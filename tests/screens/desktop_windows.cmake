# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's windows on the player's own desktop: their size once no longer maximised, the
# option buttons whole at every size, and the keyboard focus seen. Included by CMakeLists.txt.

set(snl_with_desktop ${PROJECT_SOURCE_DIR}/scripts/with-desktop.sh)

# The focus frame, offscreen at 1x on a screen that holds every scene, and at 2x where the board
# is shown smaller; then on a real desktop (Xvfb, openbox, which activates the windows) under the
# qt6ct platform theme with its dark scheme, at 1x and at 2x.
snl_screen_test(focus_frame_test)
set_tests_properties(screens.focus_frame_test PROPERTIES TIMEOUT 60)
add_test(NAME screens.focus_frame_test.2x COMMAND focus_frame_test)
set_tests_properties(screens.focus_frame_test.2x PROPERTIES TIMEOUT 60 ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/screen-2048x1536.json;QT_QPA_OFFSCREEN_NO_GLX=1;QT_SCALE_FACTOR=2;${SNL_ENGLISH}")
foreach(case IN ITEMS 1920x1080 2560x1440@2)
  snl_screen_case(${case})
  set(environment "QT_QPA_PLATFORM=xcb;SNL_SCREEN=${screen};QT_QPA_PLATFORMTHEME=qt6ct;XDG_CONFIG_HOME=${CMAKE_CURRENT_SOURCE_DIR}/dark-desktop;SNL_EXPECT_DARK_DESKTOP=1;${SNL_ENGLISH}")
  if(factor)
    list(APPEND environment "QT_SCALE_FACTOR=${factor}")
  endif()
  add_test(NAME screens.focus_frame_test.qt6ct_dark.${case}
    COMMAND bash ${snl_with_desktop} $<TARGET_FILE:focus_frame_test>)
  set_tests_properties(screens.focus_frame_test.qt6ct_dark.${case} PROPERTIES TIMEOUT 90
    ENVIRONMENT "${environment}")
endforeach()

# A window restored from maximised, on a real desktop: 1080p, a 1366 x 768 laptop with a top
# bar, a 1024 x 600 netbook and 2560 x 1440 at 2x. The option buttons at their least size
# offscreen, at 1x and 2x.
add_executable(window_size_test window_size_test.cpp)
target_link_libraries(window_size_test PRIVATE snl_screen_harness snl_options)
foreach(case IN ITEMS 1920x1080 1366x768+27 1024x600 2560x1440@2)
  string(REPLACE "@" ";" parts "${case}")
  list(GET parts 0 screen_and_bar)
  string(REPLACE "+" ";" screen_and_bar "${screen_and_bar}")
  list(GET screen_and_bar 0 screen)
  set(bar 0)
  list(LENGTH screen_and_bar bar_given)
  if(bar_given EQUAL 2)
    list(GET screen_and_bar 1 bar)
  endif()
  set(environment "QT_QPA_PLATFORM=xcb;SNL_SCREEN=${screen};SNL_TOP_BAR=${bar};${SNL_ENGLISH}")
  set(name "${screen}")
  if(bar_given EQUAL 2)
    set(name "${screen}.top_bar")
  endif()
  list(LENGTH parts count)
  if(count EQUAL 2)
    list(GET parts 1 factor)
    list(APPEND environment "QT_SCALE_FACTOR=${factor}")
    set(name "${name}.at${factor}")
  endif()
  add_test(NAME screens.window_size_test.restored.${name}
    COMMAND bash ${snl_with_desktop} $<TARGET_FILE:window_size_test> aRestoredWindowCanBeRead)
  set_tests_properties(screens.window_size_test.restored.${name} PROPERTIES TIMEOUT 120
    ENVIRONMENT "${environment}")
endforeach()
add_test(NAME screens.window_size_test.options COMMAND window_size_test theOptionButtonsStayWhole)
set_tests_properties(screens.window_size_test.options PROPERTIES TIMEOUT 60 ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/screen-1920x1080.json;QT_QPA_OFFSCREEN_NO_GLX=1;${SNL_ENGLISH}")
add_test(NAME screens.window_size_test.options.2x COMMAND window_size_test
         theOptionButtonsStayWhole)
set_tests_properties(screens.window_size_test.options.2x PROPERTIES TIMEOUT 60 ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/screen-2048x1536.json;QT_QPA_OFFSCREEN_NO_GLX=1;QT_SCALE_FACTOR=2;${SNL_ENGLISH}")

# The maker's web address on the title screen, from the homepage the build names.
snl_screen_test(maker_address_test)
target_compile_definitions(maker_address_test PRIVATE "SNL_EXPECTED_HOMEPAGE=\"${SNL_HOMEPAGE}\"")
set_tests_properties(screens.maker_address_test PROPERTIES TIMEOUT 60)

# A screen that changes under the game (xrandr on the desktop's X server, 1080p down to 640 x 480
# and back), with the board's roll under way and its box open.
add_executable(screen_change_test screen_change_test.cpp)
target_link_libraries(screen_change_test PRIVATE snl_screen_harness snl_options)
add_test(NAME screens.screen_change_test COMMAND bash ${snl_with_desktop}
         $<TARGET_FILE:screen_change_test>)
set_tests_properties(screens.screen_change_test PROPERTIES TIMEOUT 180 LABELS platform
  ENVIRONMENT "QT_QPA_PLATFORM=xcb;SNL_SCREEN=1920x1080;${SNL_ENGLISH}")
