// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The die: a free-running counter stepped by `timer2`, and the ten-frame roll animation. There
// is no random generator: the value rolled is the counter's when the tenth frame comes.
// Game::timer2Tick, Game::rollClick and Game::rollitTick are defined in die.cpp.
#pragma once

#include <string>

namespace snl {

inline constexpr int kFaces = 6;
inline constexpr int kRollFrames = 10;

// The next value of the counter: 1, 2, ... 6, 1, ...
constexpr int nextDieValue(int dice) {
  return dice >= kFaces ? 1 : dice + 1;
}

// "You got a 1" to "You got a 6".
std::string endOfRollMessage(int value);

}  // namespace snl
