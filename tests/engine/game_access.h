// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests' way into a game, kept out of the game's own interface: its state, writable, so that
// a test can set up a position directly.
#pragma once

#include "game.h"

namespace snl::testing {

struct GameAccess {
  static GameState& state(Game& game) { return game.state_; }
};

}  // namespace snl::testing
