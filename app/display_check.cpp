// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_check.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "terminal_texts.h"

namespace snl::app {
namespace {

// Finds out whether a platform Qt would be offered can open a display, and words the reason in one
// line when none can. The list comes from the command line, the environment or a default, and its
// entries are tried in order until one passes. An entry first needs its plugin file on disk; xcb
// is then tested with a real connection to the X server, and Wayland with one to the compositor's
// socket, both closed again at once. Other platforms pass on the plugin alone. An unset variable
// and an empty one read the same throughout.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// Empty parts are dropped, so "wayland;;xcb" gives two parts, and "" or ";" gives none.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    const auto end = text.find(separator);
    const auto part = text.substr(0, end);
    if (!part.empty()) parts.emplace_back(part);
    // The last part has no separator after it. Going on would add 1 to npos, which wraps to 0, so
    // nothing would be removed and the loop would not end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

// Follows symbolic links. A folder of that name, or a path that cannot be looked up, counts as no
// file.
bool isFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Qt's platform plugins are files libq<name>.so in a platforms folder; the Wayland one is
// libqwayland-generic.so. The folders are searched as Qt searches them.
bool pluginInstalled(const std::string& name, const DisplayChoice& choice) {
  // Only the bare name "wayland" is special: "wayland-egl" gives libqwayland-egl.so by the general
  // rule, and "xcb" gives libqxcb.so.
  const std::string file = name == "wayland" ? "libqwayland-generic.so" : "libq" + name + ".so";
  std::vector<std::string> folders;
  if (!choice.platformPluginPath.empty()) folders.push_back(choice.platformPluginPath);
  for (const auto& folder : split(environment("QT_QPA_PLATFORM_PLUGIN_PATH"), ':')) {
    folders.push_back(folder);
  }
  for (const auto& folder : split(environment("QT_PLUGIN_PATH"), ':')) {
    // QT_PLUGIN_PATH names the parents of platforms folders, while the two sources above name the
    // folders that hold the plugins themselves.
    folders.push_back(folder + "/platforms");
  }
  folders.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms");
  return std::any_of(folders.begin(), folders.end(),
                     [&](const std::string& folder) { return isFile(folder + "/" + file); });
}

// Qt's own default when nothing is named: Wayland first where a Wayland session is, except on
// GNOME, then X11.
std::string defaultPlatforms() {
  const bool waylandSession =
      !environment("WAYLAND_DISPLAY").empty() || environment("XDG_SESSION_TYPE") == "wayland";
  std::string desktop =
      environment("XDG_CURRENT_DESKTOP") + ":" + environment("XDG_SESSION_DESKTOP");
  // Desktop names come in mixed case and in lists: "ubuntu:GNOME" has to match "gnome" below. The
  // unsigned char keeps bytes above 127 from reaching tolower as negative numbers.
  std::transform(desktop.begin(), desktop.end(), desktop.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool gnome = desktop.find("gnome") != std::string::npos;
  return waylandSession && !gnome ? "wayland;xcb" : "xcb";
}

// libxcb writes a refusing server's reason to stderr; the program says it in its own line.
bool xServerLetsUsIn(const std::string& display) {
  // Whatever is still buffered goes out before descriptor 2 is turned to /dev/null, or it would be
  // lost there.
  std::fflush(stderr);
  const int savedStderr = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0) dup2(null, STDERR_FILENO);
  // xcb_connect gives a connection object even when it fails, so the error is asked for separately
  // and the object is released in both cases.
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool reached = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  // Puts the real stderr back before returning, as the caller's own message goes there.
  if (savedStderr >= 0) {
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
  }
  if (null >= 0) close(null);
  return reached;
}

// The Wayland library connects to WAYLAND_DISPLAY (wayland-0 when unset) in XDG_RUNTIME_DIR, or
// to the absolute path it names.
std::optional<QString> waylandProblem() {
  // WAYLAND_SOCKET hands over an already open connection, so there is no path to try.
  if (!environment("WAYLAND_SOCKET").empty()) return std::nullopt;
  const std::string named = environment("WAYLAND_DISPLAY");
  const std::string display = named.empty() ? "wayland-0" : named;
  std::string path = display;
  if (display.front() != '/') {
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) {
      // With neither variable set, the missing WAYLAND_DISPLAY is what the player is told; the
      // runtime folder is named only when a display was.
      return (named.empty() ? texts::kNoWaylandVariable : texts::kNoRuntimeFolder).shown();
    }
    path = runtime + "/" + display;
  }
  const QString shownPath = QString::fromLocal8Bit(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The closing zero needs a byte too: where sun_path has 108 bytes, a path of 107 fits and one of
  // 108 is refused.
  if (path.size() >= sizeof address.sun_path) return texts::kPathTooLong.shown().arg(shownPath);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Worded before connecting, as both failures below share it. The path is shown only if the
  // player's environment named a display, not for the assumed wayland-0.
  const QString failure = named.empty() ? texts::kNoWaylandVariable.shown()
                                        : texts::kNoCompositor.shown().arg(shownPath);
  if (fd < 0) return failure;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast
  const bool reached =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  if (reached) return std::nullopt;
  return failure;
}

// Expects the name in lower case and without arguments, as displayProblem prepares it. The plugin
// is checked first, so a missing one is reported even when the display server is also out of
// reach.
std::optional<QString> platformProblem(const std::string& name, const DisplayChoice& choice) {
  const bool x11 = name == "xcb";
  const bool wayland = name.starts_with("wayland");
  // Platforms without a display server (offscreen, vnc, linuxfb ...) are usable when installed.
  if (!pluginInstalled(name, choice)) {
    return (wayland ? texts::kNoWayland : texts::kNoSuchPlatform).shown();
  }
  if (x11) {
    const std::string display =
        choice.x11Display.empty() ? environment("DISPLAY") : choice.x11Display;
    if (display.empty()) return texts::kNoDisplayVariable.shown();
    if (!xServerLetsUsIn(display)) {
      return texts::kXServerRefuses.shown().arg(QString::fromLocal8Bit(display));
    }
  } else if (wayland) {
    return waylandProblem();
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> displayProblem(const DisplayChoice& choice) {
  std::string platforms = choice.platform;
  // An empty value falls through to the next source, so QT_QPA_PLATFORM set to "" still ends in
  // the default.
  if (platforms.empty()) platforms = environment("QT_QPA_PLATFORM");
  if (platforms.empty()) platforms = defaultPlatforms();
  QStringList reasons;
  const auto entries = split(platforms, ';');
  for (const auto& entry : entries) {
    // An entry may carry the platform's arguments after a colon: "xcb:foo=bar".
    std::string name = entry.substr(0, entry.find(':'));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.empty()) continue;
    const auto problem = platformProblem(name, choice);
    // One usable entry is enough, and the reasons gathered from earlier ones are dropped.
    if (!problem) return std::nullopt;
    // Both places are filled in one call, so a "%1" inside the problem's text is not taken for a
    // place to fill.
    reasons << texts::kPlatformProblem.shown().arg(QString::fromStdString(name), *problem);
  }
  // Reached when no entry had a name, as with ";" or ":foo".
  if (reasons.isEmpty()) {
    return texts::kNoPlatformNamed.shown().arg(QString::fromLocal8Bit(platforms));
  }
  return texts::kCannotOpenDisplay.shown().arg(reasons.join(texts::kProblemSeparator.shown()));
}

}  // namespace snl::app
