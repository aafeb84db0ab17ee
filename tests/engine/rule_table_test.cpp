// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>

#include "rule_table.h"

namespace snl {
namespace {

// Checks the rule table against a list written out by hand, then the squares around it, then where
// its entries lead. The three tests lean on each other: the first fixes the entries, the second
// shows that the remaining squares from 1 to 99 have no effect, and the third limits chains of
// rules to a single one.
TEST(RuleTable, ListsExactlyTheBoardsLaddersSnakesGoalAndOvershoots) {
  struct Case {
    int place;
    Square kind;
    int to;
    std::string_view message;
  };
  const Case cases[] = {
      {14, Square::ladder, 31, kLadderMessage},
      {20, Square::ladder, 39, kLadderMessage},
      {37, Square::ladder, 45, kLadderMessage},
      {38, Square::snake, 3, kSnakeMessage},
      {55, Square::snake, 49, kSnakeMessage},
      {65, Square::snake, 62, kSnakeMessage},
      {67, Square::ladder, 86, kLadderMessage},
      {73, Square::snake, 70, kSnakeMessage},
      {89, Square::ladder, 91, kLadderMessage},
      {97, Square::snake, 82, kSnakeMessage},
      {100, Square::goal, 100, {}},
      {101, Square::overshoot, 99, kOvershootMessage},
      {102, Square::overshoot, 98, kOvershootMessage},
      {103, Square::overshoot, 97, kOvershootMessage},
      {104, Square::overshoot, 96, kOvershootMessage},
      {105, Square::overshoot, 95, kOvershootMessage},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lookup(c.place), (Effect{c.kind, c.to, c.message})) << c.place;
  }
  // The loop only finds missing or wrong entries; the equal count rules out an extra one.
  EXPECT_EQ(ruleEntries().size(), std::size(cases));
}

TEST(RuleTable, EveryOtherSquareIsPlainAndOutsideTheBoardIsNone) {
  // Every square of the board that the table does not list, however many it lists.
  const auto entries = ruleEntries();
  // Stops at 99 because 100 is the goal and has an entry. A plain square leads to itself with an
  // empty message.
  for (int place = 1; place <= 99; ++place) {
    const bool listed = std::any_of(entries.begin(), entries.end(),
                                    [place](const RuleEntry& e) { return e.from == place; });
    if (listed) continue;
    EXPECT_EQ(lookup(place), (Effect{Square::plain, place, {}})) << place;
  }
  // The highest entry is 105, which is a 6 rolled from 99, so 106 is the first place past the
  // table.
  for (int place : {0, -1, 106, 200}) EXPECT_EQ(lookup(place).kind, Square::none) << place;
}

TEST(RuleTable, OnlyTheOvershootTo97LeadsToAnotherEntry) {
  // Every destination is plain except 97, the snake that the 103 overshoot lands on.
  for (const RuleEntry& e : ruleEntries()) {
    // The goal leads to itself, so its destination is a goal and not a plain square.
    if (e.kind == Square::goal) continue;
    const Square next = lookup(e.to).kind;
    if (e.from == 103) {
      EXPECT_EQ(next, Square::snake);
    } else {
      EXPECT_EQ(next, Square::plain) << e.from;
    }
  }
}

}  // namespace
}  // namespace snl
