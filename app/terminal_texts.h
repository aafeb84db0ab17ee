// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "texts.h"

namespace snl::app::texts {

using screens::Text;

//: The second line of the command line's help, after "Usage: snakes-and-ladders [options]".
inline constexpr Text kProgramDescription =
    SNL_TEXT("CommandLine", "A board game of snakes and ladders for two to four players.");
//: The description of the option -h, --help in the command line's help.
inline constexpr Text kHelpOption = SNL_TEXT("CommandLine", "Show this help and exit.");
//: The description of the option -v, --version in the command line's help.
inline constexpr Text kVersionOption =
    SNL_TEXT("CommandLine", "Show the name and version and exit.");
//: After "snakes-and-ladders: " on the terminal, followed by the help. %1 is the argument that
//: was given where no argument is taken, as typed.
inline constexpr Text kUnexpectedArgument = SNL_TEXT("CommandLine", "Unexpected argument '%1'.");
//: After "snakes-and-ladders: ", followed by the help. %1 is the style's name as typed after
//: -style, %2 lists the styles Qt has, joined with ", " ("Fusion, Windows"): names, kept as
//: they are.
inline constexpr Text kUnknownStyle =
    SNL_TEXT("CommandLine", "Unknown style '%1'; the styles are %2.");
//: After "snakes-and-ladders: " when the help or the version could not be written out, as GNU
//: programs say it: %1 is the system's reason ("No space left on device").
inline constexpr Text kWriteError = SNL_TEXT("CommandLine", "write error: %1");

// QCommandLineParser's own, for lupdate: Qt's translations have them for some languages only.
inline constexpr Text kQtParserTexts[] = {
    //: The help's first line: %1 is the program as it was started ("snakes-and-ladders"),
    //: followed by a blank and "[options]".
    SNL_TEXT("QCommandLineParser", "Usage: %1"),
    //: After "Usage: snakes-and-ladders " in the help's first line.
    SNL_TEXT("QCommandLineParser", "[options]"),
    //: The heading of the options' list in the help.
    SNL_TEXT("QCommandLineParser", "Options:"),
    //: After "snakes-and-ladders: ", followed by the help. %1 is the option's name without
    //: dashes.
    SNL_TEXT("QCommandLineParser", "Unknown option '%1'."),
    //: After "snakes-and-ladders: ". %1 lists the options' names without dashes, joined with
    //: ", ".
    SNL_TEXT("QCommandLineParser", "Unknown options: %1."),
    //: After "snakes-and-ladders: ". %1 is the option as typed ("-platform"), which needs a
    //: value.
    SNL_TEXT("QCommandLineParser", "Missing value after '%1'."),
    //: After "snakes-and-ladders: ". %1 is the option as typed, which takes no value.
    SNL_TEXT("QCommandLineParser", "Unexpected value after '%1'.")};

//: The whole line when no platform is named: %1 is the list as given ("" or ";").
inline constexpr Text kNoPlatformNamed =
    SNL_TEXT("DisplayCheck", "cannot open a display: no platform is named in \"%1\"");
//: The whole line: %1 lists each platform tried with its problem ("xcb: DISPLAY is not set"),
//: joined with "; ".
inline constexpr Text kCannotOpenDisplay = SNL_TEXT("DisplayCheck", "cannot open a display (%1)");
//: One item of the list in "cannot open a display (%1)": %1 is a Qt platform's name ("xcb",
//: "wayland"), %2 its problem ("DISPLAY is not set").
inline constexpr Text kPlatformProblem = SNL_TEXT("DisplayCheck", "%1: %2");
//: Joins the items of the list in "cannot open a display (%1)".
inline constexpr Text kProblemSeparator = SNL_TEXT("DisplayCheck", "; ");
//: A platform's problem, %2 in "%1: %2" after the name "wayland": "wayland: Qt's Wayland
//: platform is not installed (Debian package qt6-wayland)". Keep the package's name.
inline constexpr Text kNoWayland =
    SNL_TEXT("DisplayCheck", "Qt's Wayland platform is not installed (Debian package qt6-wayland)");
//: A platform's problem, %2 in "%1: %2" after a name the player typed: "wyland: Qt has no
//: platform of that name".
inline constexpr Text kNoSuchPlatform = SNL_TEXT("DisplayCheck", "Qt has no platform of that name");
//: DISPLAY is the name of an environment variable: keep it.
inline constexpr Text kNoDisplayVariable = SNL_TEXT("DisplayCheck", "DISPLAY is not set");
//: %1 is the X display's name, such as ":0".
inline constexpr Text kXServerRefuses = SNL_TEXT("DisplayCheck", "no X server at %1 lets us in");
//: WAYLAND_DISPLAY is the name of an environment variable: keep it.
inline constexpr Text kNoWaylandVariable = SNL_TEXT("DisplayCheck", "WAYLAND_DISPLAY is not set");
//: %1 is the path of the Wayland socket, such as "/run/user/1000/wayland-0".
inline constexpr Text kNoCompositor = SNL_TEXT("DisplayCheck", "no compositor at %1");
//: XDG_RUNTIME_DIR is the name of an environment variable: keep it.
inline constexpr Text kNoRuntimeFolder = SNL_TEXT("DisplayCheck", "XDG_RUNTIME_DIR is not set");
//: %1 is the path of the Wayland socket.
inline constexpr Text kPathTooLong = SNL_TEXT("DisplayCheck", "the path %1 is too long");
//: A platform's problem, %2 in "%1: %2" after the name "eglfs" or "linuxfb": %1 is the device's
//: path, such as "/dev/fb0" or "/dev/dri/card*" (any of the graphics cards).
inline constexpr Text kNoDevice = SNL_TEXT("DisplayCheck", "no device to draw on at %1");
//: A platform's problem, %2 in "%1: %2" after the name "vkkhrdisplay". Keep Vulkan: a name.
inline constexpr Text kVulkanOnly =
    SNL_TEXT("DisplayCheck", "this platform shows Vulkan windows only, not the game's");
//: A platform's problem, %2 in "%1: %2" after the name "vnc": %1 is the TCP port's number, such
//: as 5900, on which the platform would serve the screen.
inline constexpr Text kPortTaken = SNL_TEXT("DisplayCheck", "the port %1 is already in use");

}  // namespace snl::app::texts
