// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests' way into a game, kept out of the game's own interface: its state, writable, so that
// a test can set up a position directly. Whoever takes it may change any field, so every mover
// and timstr is woken to look again (they park once they find nothing to do).
#pragma once

#include "game.h"

namespace snl::testing {

struct GameAccess {
  static GameState& state(Game& game) {
    game.lookAgain();
    return game.state_;
  }
};

}  // namespace snl::testing
