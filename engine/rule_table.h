// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

#include "translatable.h"

namespace snl {

inline constexpr std::string_view kLadderMessage =
    //: A box when a piece lands at a ladder's foot, before it climbs to the top. A screen reader
    //: says the box's title, "alert", then this text once.
    SNL_TRANSLATABLE("Game", "Yeah!You've found a ladder!");
inline constexpr std::string_view kSnakeMessage =
    //: A box when a piece lands on a snake's head, before it slides down to the tail. A screen
    //: reader says the box's title, "alert", then this text once.
    SNL_TRANSLATABLE("Game", "Too bad,a snake's just bitten you!");
inline constexpr std::string_view kOvershootMessage =
    //: A box when a roll takes a piece past square 100: it goes back as many squares as it went
    //: past. A screen reader says the box's title, "alert", then this text once.
    SNL_TRANSLATABLE("Game", "You passed the goal,you must go back some squares now");

inline constexpr int kGoal = 100;

enum class Square { none, plain, ladder, snake, goal, overshoot };

struct Effect {
  Square kind = Square::none;
  int to = 0;                // the square the piece stands on or is sent to
  std::string_view message;  // ladder, snake or overshoot message; empty otherwise
  friend bool operator==(const Effect&, const Effect&) = default;
};

struct RuleEntry {
  int from;
  int to;
  Square kind;
};

// In ascending order of `from`.
std::span<const RuleEntry> ruleEntries();

// What a place means. Places outside 1 to 105 are no square.
Effect lookup(int place);

}  // namespace snl
