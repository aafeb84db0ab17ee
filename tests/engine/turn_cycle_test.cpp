// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "box_texts.h"
#include "fake_board.h"
#include "state_text.h"
#include "turn_cycle.h"

namespace snl::testing {
namespace {

// The checks inside the message callback run while letsStartClick is still in progress, so they
// pin the order of its steps: the phase is already 1 when the box shows, but the turn and the two
// buttons change only after it.
TEST(LetsStart, OpensTheContestWithRedAfterTheMessage) {
  Table t(3);
  // Without this flag the test would still pass the callback's checks if no message were ever
  // shown.
  bool checked = false;
  t.board.onMessage = [&](const std::string& text) {
    EXPECT_EQ(text, kStartMessage);
    EXPECT_EQ(t.state().phase, 1);
    EXPECT_EQ(t.state().selected, Colour::none);
    EXPECT_TRUE(t.board.enabled[0]);
    EXPECT_FALSE(t.board.enabled[1]);
    checked = true;
  };
  t.game.letsStartClick();
  EXPECT_TRUE(checked);
  EXPECT_EQ(t.state().selected, Colour::red);
  EXPECT_FALSE(t.board.enabled[0]);
  EXPECT_TRUE(t.board.enabled[1]);
  t.game.letsStartClick();  // disabled for good
  EXPECT_EQ(t.board.messages.size(), 1U);
}

// Plays the contest with two, three and four players. Each pass builds a fresh Table, so no rolls
// carry over.
TEST(Contest, EachSeatedColourRollsOnceInSeatOrder) {
  // Indexed by players - 2, so the first row belongs to the two-player game.
  const std::vector<std::vector<std::string>> announced{
      {boxes::kRolled[0].text, boxes::kRolled[1].text},
      {boxes::kRolled[0].text, boxes::kRolled[1].text, boxes::kRolled[2].text},
      {boxes::kRolled[0].text, boxes::kRolled[1].text, boxes::kRolled[2].text,
       boxes::kRolled[3].text}};
  for (int players = 2; players <= 4; ++players) {
    SCOPED_TRACE(players);
    Table t(players);
    t.game.letsStartClick();
    std::vector<std::string> seen;
    t.board.onMessage = [&](const std::string& m) {
      if (m.find("rolled") != std::string::npos) seen.push_back(m);
    };
    const std::array<int, 4> rolls{3, 5, 2, 6};
    for (int i = 0; i < players; ++i) {
      // Checked before each roll, so a decision that starts before the last seat has rolled fails
      // here.
      EXPECT_FALSE(t.board.timerRunning(Timer::startOrderCheck));
      t.roll(rolls[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(seen, announced[static_cast<std::size_t>(players - 2)]);
    const GameState& s = t.state();
    const std::array<int, 4> starts{s.redstart, s.bluestart, s.yelstart, s.grestart};
    // Seats beyond the player count must keep 0: with two players the expected fields are 3, 5, 0,
    // 0.
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(starts[i], static_cast<int>(i) < players ? rolls[i] : 0) << i;
    }
    // The last roll moves to the race phase and starts the decision, leaving the turn alone.
    EXPECT_EQ(s.phase, 2);
    EXPECT_TRUE(t.board.timerRunning(Timer::startOrderCheck));
    EXPECT_EQ(s.selected, seats()[static_cast<std::size_t>(players - 1)].colour);
    EXPECT_EQ(s.first, Colour::none);
    // Contest rolls only decide the order, so no piece may have left 0.
    for (const Seat& seat : seats()) EXPECT_EQ(s.*seat.place, 0);
  }
}

TEST(Contest, RollClickedWhileTheDecisionIsPendingIsNotARoll) {
  Table t(2);
  t.game.letsStartClick();
  t.roll(2);
  t.roll(6);
  ASSERT_TRUE(t.game.decisionPending());
  // Drops the start and contest messages, so that anything found afterwards comes from the refused
  // click.
  t.board.messages.clear();
  t.game.rollClick();
  EXPECT_TRUE(t.board.messages.empty());
  EXPECT_FALSE(t.board.timerRunning(Timer::rollFrames));
  EXPECT_TRUE(t.board.enabled[1]);
  // The tick settles the order: blue's 6 beats red's 2, so blue is on turn and the next click
  // announces blue's roll.
  t.game.startOrderTick();
  EXPECT_EQ(t.state().selected, Colour::blue);
  t.game.rollClick();
  EXPECT_EQ(t.board.messages, std::vector<std::string>{boxes::kRolled[1].text});
}

// One game: the contest rolls are given in seat order, and the first entry of turns is the contest
// winner, already on turn before any race roll.
struct RaceCase {
  int players;
  std::vector<int> contest;
  std::vector<Colour> turns;  // colours on turn, from the first race roll on
};

TEST(Race, TheTurnCyclesThroughTheDecidedOrder) {
  using C = Colour;
  // Higher contest rolls go first. Rolls 2, 3, 6, 4 for red, blue, yellow, green give yellow,
  // green, blue, red, and then yellow again. The longer lists run past the last player to cover
  // the wrap.
  const std::vector<RaceCase> cases{
      {2, {5, 3}, {C::red, C::blue, C::red, C::blue}},
      {2, {2, 6}, {C::blue, C::red, C::blue, C::red}},
      {3, {3, 6, 1}, {C::blue, C::red, C::yellow, C::blue, C::red}},
      {3, {1, 2, 3}, {C::yellow, C::blue, C::red, C::yellow}},
      {4, {2, 3, 6, 4}, {C::yellow, C::green, C::blue, C::red, C::yellow, C::green}},
  };
  for (const RaceCase& c : cases) {
    SCOPED_TRACE(c.players);
    Table t(c.players);
    t.game.letsStartClick();
    t.contest(c.contest);
    // A copy, not a reference, because the race rolls below change the live state.
    const GameState before = t.state();
    std::vector<Colour> turns{t.state().selected};
    // Starts at 1 because the winner is stored already; each roll then hands the turn on once.
    for (std::size_t i = 1; i < c.turns.size(); ++i) {
      t.roll(1);
      turns.push_back(t.state().selected);
    }
    EXPECT_EQ(turns, c.turns);
    // Race rolls never touch the start fields.
    EXPECT_EQ(t.state().redstart, before.redstart);
    EXPECT_EQ(t.state().bluestart, before.bluestart);
    EXPECT_EQ(t.state().yelstart, before.yelstart);
    EXPECT_EQ(t.state().grestart, before.grestart);
  }
}

TEST(Race, RollsAddInFullToThePlaceOfTheColourOnTurn) {
  Table t(2);
  t.game.letsStartClick();
  t.contest({4, 1});  // red first
  // Placing red by hand puts it within one roll of passing 100: 98 + 5 = 103, which the mover then
  // turns back by the 3 extra squares to 97.
  t.state().redplace = 98;
  t.roll(5);
  EXPECT_EQ(*fieldText(t.state(), "redplace"), "103");  // past the goal, added in full
  EXPECT_EQ(t.state().selected, Colour::blue);
  t.game.moverTick(Colour::red);  // back to 97, a snake head
  t.game.moverTick(Colour::red);  // down to 82
  ASSERT_EQ(t.state().redplace, 82);
  t.roll(6);  // a piece at 0 enters on the rolled square; a six gives no extra roll
  EXPECT_EQ(t.state().blueplace, 6);
  EXPECT_EQ(t.state().selected, Colour::red);
  t.roll(5);
  EXPECT_EQ(*fieldText(t.state(), "redplace"), "87");
}

// The roll has already passed the turn to blue, yet blue's click is refused while red still has a
// square to apply. Red goes 12 + 2 = 14, and its tick lifts it to 31, after which the same click
// works.
TEST(Race, NoRollStartsBeforeAMoverHasAppliedItsSquare) {
  Table t(2);
  t.game.letsStartClick();
  t.contest({4, 1});
  t.state().redplace = 12;
  t.roll(2);  // red stands on the ladder foot 14 until its mover's next tick
  t.board.messages.clear();
  t.game.rollClick();
  EXPECT_TRUE(t.board.messages.empty());
  EXPECT_FALSE(t.board.timerRunning(Timer::rollFrames));
  t.game.moverTick(Colour::red);
  EXPECT_EQ(t.state().redplace, 31);
  t.game.rollClick();
  EXPECT_EQ(t.board.messages.back(), boxes::kRolled[1].text);
}

// Calls nextInOrder on a hand-built state, without a board or timers. The last colour in the order
// wraps to the first.
TEST(Race, NextInOrderFollowsTheFirstMatchingField) {
  GameState s;
  s.players = 3;
  s.first = Colour::blue;
  s.second = Colour::red;
  s.third = Colour::yellow;
  EXPECT_EQ(nextInOrder(s, Colour::blue), Colour::red);
  EXPECT_EQ(nextInOrder(s, Colour::red), Colour::yellow);
  EXPECT_EQ(nextInOrder(s, Colour::yellow), Colour::blue);
  s.players = 2;  // with two players `thi` is not consulted
  // The third field still holds yellow, so a lookup that ignored the player count would return
  // yellow here.
  EXPECT_EQ(nextInOrder(s, Colour::red), Colour::blue);
}

// Forces a colour that has no seat onto the turn. The roll still runs, but it must not store a
// value, pass the turn or end the contest.
TEST(AfterRoll, AnUnmatchedCombinationChangesNothing) {
  Table t(3);
  t.game.letsStartClick();
  t.state().selected = Colour::green;  // not seated with three players
  const GameState before = t.state();
  t.roll(3);
  EXPECT_EQ(t.state().grestart, before.grestart);
  EXPECT_EQ(t.state().selected, Colour::green);
  EXPECT_EQ(t.state().phase, 1);
  EXPECT_FALSE(t.board.timerRunning(Timer::startOrderCheck));
}

}  // namespace
}  // namespace snl::testing

namespace snl::testing {
namespace {

// Interleaves two games so that state shared between them would show: the first game's roll must
// not reach the second, and the second's 5 must not overwrite the first's 3 or move its turn off
// blue.
TEST(Games, TwoGamesInOneProcessKeepToThemselves) {
  Table first(2);
  Table second(4);
  first.game.letsStartClick();
  first.roll(3);
  EXPECT_EQ(first.game.state().redstart, 3);
  EXPECT_EQ(second.game.state().phase, 0);
  EXPECT_EQ(second.game.state().redstart, 0);
  second.game.letsStartClick();
  second.roll(5);
  EXPECT_EQ(second.game.state().redstart, 5);
  EXPECT_EQ(first.game.state().redstart, 3);
  EXPECT_EQ(first.game.state().selected, Colour::blue);
}

}  // namespace
}  // namespace snl::testing
