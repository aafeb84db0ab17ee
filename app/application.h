// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the application needs before the first screen opens, the same for the program, the
// tests, the monkey and the benchmarks.
#pragma once

namespace snl::app {

// The application's name, version and organisation domain, and its desktop entry's name (the
// X11 window class, the Wayland app id). Works before the application object exists.
void setApplicationIdentity();

// The identity above, the Fusion style (unless the command line chose a style), the game's font,
// the window icon, and no quitting when the last window closes: windows are hidden as the game
// moves on and the program ends only by its own way out.
void setUpApplication(bool styleChosen = false);

}  // namespace snl::app
