// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The die: a free-running counter that steps every millisecond while `timer2` runs, and the
// ten-frame roll animation. There is no random generator: the value rolled is the counter's when
// the tenth frame comes. The counter is computed from the screen's clock when it is read (a tick
// of `timer2` steps it too, where a screen delivers them; the game parks `timer2`, so the board
// screen delivers none).
// Game::dieCounterTick, Game::rollClick and Game::rollFrameTick are defined in die.cpp.
#pragma once

#include <cstdint>
#include <string>

namespace snl {

inline constexpr int kFaces = 6;
inline constexpr int kRollFrames = 10;

// The next value of the counter: 1, 2, ... 6, 1, ...
constexpr int nextDieValue(int dice) {
  return dice >= kFaces ? 1 : dice + 1;
}

// The counter's value after `steps` more steps (one per millisecond that `timer2` runs).
constexpr int advanceDie(int dice, std::int64_t steps) {
  if (steps <= 0) return dice;
  const std::int64_t after = (nextDieValue(dice) - 1 + (steps - 1) % kFaces) % kFaces;
  return static_cast<int>(after) + 1;
}

// "You got a 1" to "You got a 6".
std::string endOfRollMessage(int value);

}  // namespace snl
