#include "display_check.h"

#include <cstdlib>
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
  return std::nullopt;
}

}  // namespace snl::screens
