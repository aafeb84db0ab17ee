// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_check.h"

#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace snl::screens {

std::optional<std::string> displayProblem() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const std::string_view chosen = platform == nullptr ? "" : platform;
  // Platforms that need no display server of their own.
  if (chosen.starts_with("offscreen") || chosen.starts_with("minimal") ||
      chosen.starts_with("vnc") || chosen.starts_with("linuxfb") || chosen.starts_with("eglfs")) {
    return std::nullopt;
  }
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool hasX11 = x11 != nullptr && *x11 != '\0';
  const bool hasWayland = wayland != nullptr && *wayland != '\0';
  if (chosen.starts_with("wayland") && !hasWayland) {
    return "cannot open a display: WAYLAND_DISPLAY is not set";
  }
  if (!hasX11 && !hasWayland) {
    return "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set";
  }
  // Qt's X11 platform aborts when DISPLAY names no server it can reach: try it first.
  const bool xcbChosen = chosen.empty() ? !hasWayland : chosen.starts_with("xcb");
  if (xcbChosen && hasX11) {
    // libxcb writes a refusing server's reason to stderr; the program says it in its own line.
    std::fflush(stderr);
    const int savedStderr = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) dup2(null, STDERR_FILENO);
    xcb_connection_t* connection = xcb_connect(x11, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (savedStderr >= 0) {
      dup2(savedStderr, STDERR_FILENO);
      close(savedStderr);
    }
    if (null >= 0) close(null);
    if (!reached)
      return "cannot open the display " + std::string(x11) + ": no X server there lets us in";
  }
  return std::nullopt;
}

}  // namespace snl::screens
