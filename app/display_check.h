// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt aborts with a core dump when no platform it is given can open a display, so the program
// looks first, the way Qt chooses: `-platform` or QT_QPA_PLATFORM, the first usable one winning.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace snl::app {

// Empty fields: not given.
struct DisplayChoice {
  std::string platform;            // -platform: a list such as "wayland;xcb"
  std::string platformPluginPath;  // -platformpluginpath
  std::string x11Display;          // -display: the X11 display, in place of DISPLAY
};

// One line in the player's language, or nullopt when a listed platform can show a window.
std::optional<QString> displayProblem(const DisplayChoice& choice = {});

}  // namespace snl::app
