// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the engine tells the screen as a game goes: whose turn it is, and what each box is about.
#include <gtest/gtest.h>

#include "fake_board.h"
#include "rule_table.h"

namespace snl::testing {
namespace {

BoxSubject aboutRed(BoxKind kind, int from, int to) {
  return {.kind = kind, .aboutAPiece = true, .piece = Piece::red, .from = from, .to = to};
}

TEST(PortEvents, TheContestPassesTheTurnSeatBySeatThenToTheWinnerOfTheDecision) {
  Table t(3);
  t.game.letsStartClick();
  EXPECT_EQ(t.board.subjects, std::vector<BoxSubject>{{.kind = BoxKind::contestStart}});
  t.contest({2, 6, 4});
  // Red, then each seat as it rolls; none while the order is decided; then the highest roll.
  EXPECT_EQ(t.board.turns, (std::vector<Colour>{Colour::red, Colour::blue, Colour::yellow,
                                                Colour::none, Colour::blue}));
  for (const BoxSubject& about : t.board.subjects) EXPECT_FALSE(about.aboutAPiece);
}

TEST(PortEvents, ATieSaysSoAndGivesTheTurnBackToRed) {
  Table t(2);
  t.game.letsStartClick();
  t.contest({3, 3});
  ASSERT_FALSE(t.board.subjects.empty());
  EXPECT_EQ(t.board.subjects.back().kind, BoxKind::tie);
  EXPECT_EQ(t.board.turns.back(), Colour::red);
  // While the tie's box is open the turn is nobody's: the last news before it was the decision.
  EXPECT_EQ(t.board.turns.end()[-2], Colour::none);
}

TEST(PortEvents, ARaceRollPassesTheTurnInTheOrderOfPlay) {
  Table t(2);
  t.game.letsStartClick();
  t.contest({5, 2});
  t.board.turns.clear();
  t.roll(3);
  EXPECT_EQ(t.board.turns, std::vector<Colour>{Colour::blue});
  t.roll(4);
  EXPECT_EQ(t.board.turns, (std::vector<Colour>{Colour::blue, Colour::red}));
  const std::vector<BoxSubject> lastFour(t.board.subjects.end() - 4, t.board.subjects.end());
  EXPECT_EQ(lastFour, (std::vector<BoxSubject>{{.kind = BoxKind::rollStart},
                                               {.kind = BoxKind::rollValue},
                                               {.kind = BoxKind::rollStart},
                                               {.kind = BoxKind::rollValue}}));
}

// Every rule that moves a piece names the piece, where it stood and where it goes.
struct RuleCase {
  const char* name;
  int drawnOn;  // where red is drawn before the roll
  int place;    // its place after the roll
  BoxKind kind;
  int to;
};

class RuleBox : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleBox, NamesThePieceAndItsMove) {
  const RuleCase& c = GetParam();
  Table t(2);
  t.state().redplace = c.drawnOn;
  t.game.moverTick(Colour::red);
  t.state().redplace = c.place;
  t.game.moverTick(Colour::red);
  ASSERT_FALSE(t.board.subjects.empty());
  EXPECT_EQ(t.board.subjects.front(), aboutRed(c.kind, c.place, c.to));
}

INSTANTIATE_TEST_SUITE_P(
    EveryRule, RuleBox,
    ::testing::Values(RuleCase{"ladder", 11, 14, BoxKind::ladder, 31},
                      RuleCase{"snake", 70, 73, BoxKind::snake, 70},
                      RuleCase{"overshootNear", 99, 102, BoxKind::overshoot, 98},
                      RuleCase{"overshootFar", 99, 104, BoxKind::overshoot, 96},
                      RuleCase{"win", 96, 100, BoxKind::win, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PortEvents, TheLaddersAndSnakesOfTheTableAreTheBoxesKinds) {
  for (const RuleEntry& e : ruleEntries()) {
    if (e.kind != Square::ladder && e.kind != Square::snake) continue;
    Table t(2);
    t.state().redplace = e.from;
    t.game.moverTick(Colour::red);
    ASSERT_EQ(t.board.subjects.size(), 1u) << e.from;
    EXPECT_EQ(t.board.subjects[0],
              aboutRed(e.kind == Square::ladder ? BoxKind::ladder : BoxKind::snake, e.from, e.to));
  }
}

TEST(PortEvents, TheWinnersTwoBoxesAreAboutTheWinner) {
  Table t(2);
  t.state().redplace = 100;
  t.game.moverTick(Colour::red);
  EXPECT_EQ(t.board.subjects, (std::vector<BoxSubject>{aboutRed(BoxKind::win, 100, 100),
                                                       aboutRed(BoxKind::closing, 100, 100)}));
}

}  // namespace
}  // namespace snl::testing
