// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the application needs before the first screen opens, the same for the program, the
// tests, the monkey and the benchmarks.
#pragma once

namespace snl::screens {

// The Fusion style, the game's font, the window icon, and no quitting when the last window
// closes: windows are hidden as the game moves on and the program ends only by its own way out.
void setUpApplication();

}  // namespace snl::screens
