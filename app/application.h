// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application's set-up before the first screen, shared by the program, tests and benchmarks.
#pragma once

namespace snl::app {

// Also the X11 window class and the Wayland app id; works before the application object exists.
void setApplicationIdentity();

// No quitting when the last window closes: windows are hidden as the game moves on, and the
// program ends only by its own way out.
void setUpApplication(bool styleChosen = false);

}  // namespace snl::app
