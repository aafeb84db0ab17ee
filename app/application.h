// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace snl::app {

// Also the X11 window class (StartupWMClass) and Wayland app id; works before the application.
void setApplicationIdentity();

// No quitting on the last window: windows hide as the game goes on; it ends by its own way out.
void setUpApplication(bool styleChosen = false);

}  // namespace snl::app
