// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The die is no random generator but a counter stepping every millisecond (docs/design.md).
#pragma once

#include <cstdint>
#include <string>

namespace snl {

inline constexpr int kFaces = 6;
inline constexpr int kRollFrames = 10;

constexpr int nextDieValue(int dice) {
  return dice >= kFaces ? 1 : dice + 1;
}

constexpr int advanceDie(int dice, std::int64_t steps) {
  if (steps <= 0) return dice;
  const std::int64_t after = (nextDieValue(dice) - 1 + (steps - 1) % kFaces) % kFaces;
  return static_cast<int>(after) + 1;
}

std::string endOfRollMessage(int value);

}  // namespace snl
