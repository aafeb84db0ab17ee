// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt aborts with a core dump when no platform it is given can open a display, so the program
// looks first, the way Qt chooses: `-platform` or QT_QPA_PLATFORM, the first usable one winning.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

namespace snl::app {

// Empty fields: not given.
struct DisplayChoice {
  std::string platform;            // -platform: a list such as "wayland;xcb"
  std::string platformPluginPath;  // -platformpluginpath
  std::string x11Display;          // -display: the X11 display, in place of DISPLAY
};

struct DisplayFound {
  // One line in the player's language when no listed platform can show a window.
  std::optional<QString> problem;
  // Else the first that can, its name and entry ("vnc:port=5901"), given to Qt alone: Qt would
  // take the first whose plugin loads, one that cannot show the game included.
  std::string platform;
  std::string entry;
  // The check's own connection to the X server, open as long as this is kept: an X server that
  // resets when its last client leaves would refuse Qt meanwhile. Empty unless it is X11's.
  std::shared_ptr<void> x11;
  // The line for a failure of Qt's own on that platform after all, in the player's language.
  [[nodiscard]] QString qtFailed(const QString& reason) const;

  // The translated forms of the line, taken while the translation is installed.
  QString whole;
  QString item;
};

DisplayFound checkDisplay(const DisplayChoice& choice = {});

}  // namespace snl::app
