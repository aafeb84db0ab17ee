// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_check.h"

#include <fcntl.h>
#include <glob.h>
#include <netinet/in.h>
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
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "terminal_texts.h"

namespace snl::app {
namespace {

// Finds the first platform in a list that could show a window by trying its display before Qt
// does. checkDisplay takes the list from the choice, the environment or a default, and hands each
// entry's name and arguments to platformProblem, which looks for the plugin and then for an X
// server, a Wayland socket, a device or a port. Each check answers nullopt when it finds nothing
// against the platform, else a translated reason. The first nullopt ends the search; the reasons
// are shown only if no entry passes.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// Empty parts are dropped: "a::b" split at ':' gives a and b, and empty text or a lone separator
// gives no parts at all.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    const auto end = text.find(separator);
    const auto part = text.substr(0, end);
    if (!part.empty()) parts.emplace_back(part);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

bool isFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Looks in Qt's plugin folders, in Qt's order.
bool pluginInstalled(const std::string& name, const DisplayChoice& choice) {
  // Plain "wayland" is the one name whose plugin file differs from it; "wayland-egl" takes the
  // general form, libqwayland-egl.so.
  const std::string file = name == "wayland" ? "libqwayland-generic.so" : "libq" + name + ".so";
  std::vector<std::string> folders;
  if (!choice.platformPluginPath.empty()) folders.push_back(choice.platformPluginPath);
  for (const auto& folder : split(environment("QT_QPA_PLATFORM_PLUGIN_PATH"), ':')) {
    folders.push_back(folder);
  }
  // These folders are plugin roots with the platforms in a subfolder, while the folders above hold
  // the platform plugins directly.
  for (const auto& folder : split(environment("QT_PLUGIN_PATH"), ':')) {
    folders.push_back(folder + "/platforms");
  }
  folders.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms");
  return std::any_of(folders.begin(), folders.end(),
                     [&](const std::string& folder) { return isFile(folder + "/" + file); });
}

// Qt's own default: Wayland first in a Wayland session but GNOME's, then X11.
std::string defaultPlatforms() {
  const bool waylandSession =
      !environment("WAYLAND_DISPLAY").empty() || environment("XDG_SESSION_TYPE") == "wayland";
  // Joined so that either variable can name GNOME. "ubuntu:GNOME" becomes "ubuntu:gnome:..."
  // below, is found, and gives xcb even with WAYLAND_DISPLAY set.
  std::string desktop =
      environment("XDG_CURRENT_DESKTOP") + ":" + environment("XDG_SESSION_DESKTOP");
  // Taken as unsigned char because std::tolower is undefined for the negative values a plain char
  // may hold.
  std::transform(desktop.begin(), desktop.end(), desktop.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool gnome = desktop.find("gnome") != std::string::npos;
  return waylandSession && !gnome ? "wayland;xcb" : "xcb";
}

// stderr muted: libxcb writes a refusing server's reason there; the program says its own line. A
// server resetting as its last client leaves refuses for a moment: asked again a few times.
std::shared_ptr<void> xServerConnection(const std::string& display) {
  // Flushed first, or text still buffered would end up in /dev/null with libxcb's.
  std::fflush(stderr);
  const int savedStderr = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0) dup2(null, STDERR_FILENO);
  xcb_connection_t* connection = nullptr;
  bool reached = false;
  // Five tries with 50, 100, 200 and 400 ms between them, so 750 ms of waiting at most. The 0
  // marks the last try, whose failed connection is released after stderr is back.
  for (int pause : {50, 100, 200, 400, 0}) {
    // xcb_connect returns an object even when it fails, so a failed try needs xcb_disconnect as
    // well.
    connection = xcb_connect(display.c_str(), nullptr);
    reached = xcb_connection_has_error(connection) == 0;
    if (reached || pause == 0) break;
    xcb_disconnect(connection);
    usleep(static_cast<useconds_t>(pause) * 1000);
  }
  if (savedStderr >= 0) {
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
  }
  if (null >= 0) close(null);
  if (!reached) {
    xcb_disconnect(connection);
    return nullptr;
  }
  // The deleter disconnects when the last copy of the pointer goes, so whoever holds the
  // DisplayFound decides how long the connection lives.
  return {connection, [](void* open) { xcb_disconnect(static_cast<xcb_connection_t*>(open)); }};
}

// The only check that writes to found: a working connection stays in found.x11, and a null one
// means the server was not reached.
std::optional<QString> x11Problem(const DisplayChoice& choice, DisplayFound& found) {
  const std::string display =
      choice.x11Display.empty() ? environment("DISPLAY") : choice.x11Display;
  if (display.empty()) return texts::kNoDisplayVariable.shown();
  found.x11 = xServerConnection(display);
  if (!found.x11) return texts::kXServerRefuses.shown().arg(QString::fromLocal8Bit(display));
  return std::nullopt;
}

// Opening tests in one step that the device exists and that the user may read and write it.
// O_NOCTTY keeps a terminal given as the path from becoming the controlling one.
bool deviceOpens(const std::string& path) {
  const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  close(fd);
  return true;
}

// A platform's arguments after its name: "linuxfb:fb=/dev/fb1:size=800x600".
std::string argument(const std::vector<std::string>& arguments, const std::string& key) {
  // The equals sign is part of the match, so key "fb" takes "/dev/fb1" from "fb=/dev/fb1" but
  // ignores "fbx=1". The first match wins; a missing key and an empty value both give an empty
  // string.
  for (const auto& given : arguments) {
    if (given.starts_with(key + "=")) return given.substr(key.size() + 1);
  }
  return {};
}

// The kernel's mode-setting devices, which eglfs and a linuxfb on DRM draw on.
std::optional<QString> drmProblem() {
  glob_t cards{};
  bool opens = false;
  if (glob("/dev/dri/card*", 0, nullptr, &cards) == 0) {
    // One card that opens is enough, so the loop stops there; cards the user may not open don't
    // count against the others.
    for (std::size_t i = 0; i < cards.gl_pathc && !opens; ++i) {
      // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): glob's own array
      opens = deviceOpens(cards.gl_pathv[i]);
    }
  }
  globfree(&cards);
  if (opens) return std::nullopt;
  return texts::kNoDevice.shown().arg(QStringLiteral("/dev/dri/card*"));
}

std::optional<QString> framebufferProblem(const std::vector<std::string>& arguments) {
  std::string device = argument(arguments, "fb");
  if (device.empty()) device = "/dev/fb0";
  if (deviceOpens(device)) return std::nullopt;
  return texts::kNoDevice.shown().arg(QString::fromLocal8Bit(device));
}

// VNC serves on a port of every address; taken, the game would run unseen. Bound as Qt binds it.
std::optional<QString> vncProblem(const std::vector<std::string>& arguments) {
  const std::string given = argument(arguments, "port");
  // "vnc:port=5901" tries 5901; without a port it is 5900, where VNC servers listen by default.
  const int port = given.empty() ? 5900 : std::atoi(given.c_str());
  const int one = 1;
  bool bound = false;
  int fd = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd >= 0) {
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_any;
    address.sin6_port = htons(static_cast<std::uint16_t>(port));
    // Connections of an earlier run that are still winding down don't make the port look taken; a
    // server listening on it still does.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast
    bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  } else {
    fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // No socket of either family can be made, so nothing is known about the port and no problem is
    // reported.
    if (fd < 0) return std::nullopt;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast
    bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  // The port was bound only to try it and is free again from here on, for Qt to bind itself.
  close(fd);
  if (bound) return std::nullopt;
  return texts::kPortTaken.shown().arg(port);
}

// Where libwayland connects: WAYLAND_DISPLAY (wayland-0) in XDG_RUNTIME_DIR, or the path it names.
std::optional<QString> waylandProblem() {
  // WAYLAND_SOCKET hands libwayland a connection that is already open, so there is no path to look
  // for.
  if (!environment("WAYLAND_SOCKET").empty()) return std::nullopt;
  const std::string named = environment("WAYLAND_DISPLAY");
  const std::string display = named.empty() ? "wayland-0" : named;
  std::string path = display;
  // display is never empty here, so front() is valid. With XDG_RUNTIME_DIR=/run/user/1000,
  // "wayland-0" becomes /run/user/1000/wayland-0; an absolute path is used as it is.
  if (display.front() != '/') {
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) {
      return (named.empty() ? texts::kNoWaylandVariable : texts::kNoRuntimeFolder).shown();
    }
    path = runtime + "/" + display;
  }
  const QString shownPath = QString::fromLocal8Bit(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path must also hold the closing null: with Linux's 108 bytes, a path of 107 fits and one
  // of 108 is refused. The copy below relies on this check for its size() + 1 bytes.
  if (path.size() >= sizeof address.sun_path) return texts::kPathTooLong.shown().arg(shownPath);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // With no display named, the path is only libwayland's default, so the message speaks of the
  // missing variable and not of a path the player never gave.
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

// The plugin is looked for first, so a platform that isn't installed never touches a display,
// device or port. The name must come in lower case, as the comparisons are exact.
std::optional<QString> platformProblem(const std::string& name,
                                       const std::vector<std::string>& arguments,
                                       const DisplayChoice& choice, DisplayFound& found) {
  const bool wayland = name.starts_with("wayland");
  if (!pluginInstalled(name, choice)) {
    return (wayland ? texts::kNoWayland : texts::kNoSuchPlatform).shown();
  }
  if (name == "xcb") return x11Problem(choice, found);
  if (wayland) return waylandProblem();
  if (name == "eglfs") {
    // Qt's eglfs draws through the kernel's mode setting unless told to use an X server.
    const std::string integration = environment("QT_QPA_EGLFS_INTEGRATION");
    if (integration == "eglfs_x11") return x11Problem(choice, found);
    if (integration.empty() || integration.starts_with("eglfs_kms")) return drmProblem();
    // Other integrations have no check here and pass once the plugin is found.
    return std::nullopt;
  }
  if (name == "linuxfb") {
    // Unset, empty or "0" means the plain framebuffer; any other value means DRM.
    const std::string drm = environment("QT_QPA_FB_DRM");
    return !drm.empty() && drm != "0" ? drmProblem() : framebufferProblem(arguments);
  }
  if (name == "minimalegl") return framebufferProblem(arguments);
  // Refused even with its plugin installed, so the next entry in the list gets its turn.
  if (name == "vkkhrdisplay") return texts::kVulkanOnly.shown();
  if (name == "vnc") return vncProblem(arguments);
  // offscreen, minimal and the platforms unknown here: usable when installed (see start_guard.h).
  return std::nullopt;
}

}  // namespace

// Works from the forms checkDisplay stored, so it needs no translation lookup. The inner arg()
// fills platform and reason in one pass, so a "%1" inside either is not taken for a place to fill.
QString DisplayFound::qtFailed(const QString& reason) const {
  return QString(whole).arg(QString(item).arg(QString::fromStdString(platform), reason));
}

// The result has either problem set, or platform and entry, never both.
DisplayFound checkDisplay(const DisplayChoice& choice) {
  DisplayFound found;
  found.whole = texts::kCannotOpenDisplay.shown();
  found.item = texts::kPlatformProblem.shown();
  std::string platforms = choice.platform;
  if (platforms.empty()) platforms = environment("QT_QPA_PLATFORM");
  if (platforms.empty()) platforms = defaultPlatforms();
  QStringList reasons;
  for (const auto& entry : split(platforms, ';')) {
    // "vnc:port=5901:size=800x600" gives the name "vnc" and the arguments "port=5901" and
    // "size=800x600"; without a colon the whole entry is the name.
    const auto colon = entry.find(':');
    std::string name = entry.substr(0, colon);
    if (name.empty()) continue;
    const auto arguments = colon == std::string::npos ? std::vector<std::string>{}
                                                      : split(entry.substr(colon + 1), ':');
    // Only the name is lowered, to match the comparisons and the plugin's file name. The arguments
    // may hold paths, where case counts, and found.entry keeps the entry as it was given.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto problem = platformProblem(name, arguments, choice, found);
    if (!problem) {
      found.platform = name;
      found.entry = entry;
      return found;
    }
    reasons << texts::kPlatformProblem.shown().arg(QString::fromStdString(name), *problem);
  }
  // No reasons means that no entry had a name, as with ";" or ":port=1".
  found.problem =
      reasons.isEmpty()
          ? texts::kNoPlatformNamed.shown().arg(QString::fromLocal8Bit(platforms))
          : texts::kCannotOpenDisplay.shown().arg(reasons.join(texts::kProblemSeparator.shown()));
  return found;
}

}  // namespace snl::app
