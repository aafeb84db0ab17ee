// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "box_texts.h"
#include "die.h"
#include "fake_board.h"
#include "piece_movers.h"
#include "rule_table.h"

namespace snl::testing {
namespace {

// A table where red stands on `from` (drawn there) and its place has just become `place`.
struct Moved : Table {
  // The first tick draws red on `from`, so a test can tell the old square from the new one. Only
  // the log is cleared afterwards, not `messages`, so `from` should be a plain square where a test
  // counts boxes. The new place is written but not yet acted on: the test's own tick does that.
  Moved(int from, int place, int players = 2) : Table(players) {
    state().redplace = from;
    game.moverTick(Colour::red);
    state().redplace = place;
    board.log.clear();
  }
  [[nodiscard]] int red() const { return board.square[0]; }
};

TEST(Mover, AtTheStartDoesNothing) {
  Table t(4);
  // All places are still 0, so no mover has a square to draw and no box may open.
  t.tickAll();
  EXPECT_EQ(t.board.square, (std::array<int, 4>{}));
  EXPECT_TRUE(t.board.messages.empty());
}

TEST(Mover, DrawsEveryColourOnEveryPlainSquareAtItsAnchor) {
  for (const Seat& seat : seats()) {
    Table t(4);
    for (int square = 1; square <= 99; ++square) {
      // Squares with a rule would move the piece or open a box, so only those whose place stays as
      // written are checked.
      if (lookup(square).kind != Square::plain) continue;
      t.state().*seat.place = square;
      t.game.moverTick(seat.colour);
      ASSERT_EQ(t.board.square[FakeBoard::index(seat.piece)], square) << square;
      t.game.moverTick(seat.colour);  // staying put redraws in the same place
      ASSERT_EQ(t.board.square[FakeBoard::index(seat.piece)], square) << square;
    }
    EXPECT_TRUE(t.board.messages.empty());
  }
}

TEST(Mover, LadderOrSnakeShowsItsMessageOnTheOldSquareThenJumps) {
  for (const RuleEntry& e : ruleEntries()) {
    if (e.kind != Square::ladder && e.kind != Square::snake) continue;
    SCOPED_TRACE(e.from);
    const int before = e.from == 97 ? 93 : e.from - 3;
    Moved t(before, e.from);
    // Runs inside the mover, while its box is open: the place is already the ladder's foot or the
    // snake's head, but the piece is still drawn on the old square.
    t.board.onMessage = [&](const std::string& text) {
      EXPECT_EQ(text, e.kind == Square::ladder ? kLadderMessage : kSnakeMessage);
      EXPECT_EQ(t.red(), before);
      EXPECT_EQ(t.state().redplace, e.from);
      // If this nested tick were handled, it would find red on the same square and open a second
      // box, which the count of one below would catch.
      t.game.moverTick(Colour::red);  // dropped: the same mover is still running
    };
    t.game.moverTick(Colour::red);
    EXPECT_EQ(t.board.messages.size(), 1U);
    EXPECT_EQ(t.state().redplace, e.to);
    EXPECT_EQ(t.red(), e.to);
    // The piece goes straight from the old square to the destination: for the ladder at 14 it is
    // drawn on 11, then on 31, and not on 14.
    EXPECT_EQ(t.board.squaresShown.count(e.from), 0U);
  }
}

TEST(Mover, OvershootBy1Or2WarnsFirstThenMovesBack) {
  for (int place : {101, 102}) {
    // Gives 94 for 101 and 93 for 102, both plain squares, so the setup opens no box of its own.
    Moved t(97 - (place - 101) - 3, place);
    const int old = t.red();
    t.board.onMessage = [&](const std::string& text) {
      EXPECT_EQ(text, kOvershootMessage);
      EXPECT_EQ(t.red(), old);
      EXPECT_EQ(t.state().redplace, place);
    };
    t.game.moverTick(Colour::red);
    // The excess over 100 is counted back from 100: 101 becomes 99 and 102 becomes 98.
    EXPECT_EQ(t.state().redplace, 200 - place);
    EXPECT_EQ(t.red(), 200 - place);
    EXPECT_EQ(t.board.messages.size(), 1U);
  }
}

TEST(Mover, OvershootBy3To5MovesBackThenWarns) {
  for (int place : {103, 104, 105}) {
    Moved t(98, place);
    // The reverse of the near overshoot: by the time the box opens, place and drawing have both
    // changed, so 104 already reads 96 here.
    t.board.onMessage = [&](const std::string& text) {
      EXPECT_EQ(text, kOvershootMessage);
      EXPECT_EQ(t.red(), 200 - place);
      EXPECT_EQ(t.state().redplace, 200 - place);
    };
    t.game.moverTick(Colour::red);
    // For 103 the piece now stands on the snake at 97, but one tick applies one rule, so there is
    // still a single box.
    EXPECT_EQ(t.board.messages.size(), 1U);
  }
}

TEST(Mover, Overshoot103LandsOn97AndTheSnakeTakesItTo82NextTick) {
  Moved t(99, 103);
  t.game.moverTick(Colour::red);
  EXPECT_EQ(t.state().redplace, 97);
  EXPECT_EQ(t.red(), 97);
  // The first tick only brought red back to 97. The snake there needs a tick of its own, which is
  // why the two messages come in this order.
  t.game.moverTick(Colour::red);
  EXPECT_EQ(t.board.messages,
            (std::vector<std::string>{std::string(kOvershootMessage), std::string(kSnakeMessage)}));
  EXPECT_EQ(t.state().redplace, 82);
  EXPECT_EQ(t.red(), 82);
}

TEST(Mover, TheGoalAnnouncesTheWinnerClosesAndNothingRunsAfter) {
  for (const Seat& seat : seats()) {
    Table t(4);
    t.game.letsStartClick();
    t.state().*seat.place = 100;
    t.board.onMessage = [&](const std::string& text) {
      // The callback also runs for the closing box, so the check is limited to the win box. It
      // shows that the piece is drawn on 100 before the winner is announced.
      if (text == seat.winMessage) {
        EXPECT_EQ(t.board.square[FakeBoard::index(seat.piece)], 100);
      }
    };
    t.board.log.clear();
    t.board.messages.clear();
    t.game.moverTick(seat.colour);
    EXPECT_EQ(t.board.messages, (std::vector<std::string>{std::string(seat.winMessage),
                                                          std::string(kClosingMessage)}));
    EXPECT_EQ(t.board.log.back(), "end");
    EXPECT_TRUE(t.game.ended());
    // Every later event is a no-op.
    const auto logSize = t.board.log.size();
    // A copy, not a reference, so the later comparison of `dice` is with the value at the moment
    // the game ended.
    const GameState after = t.state();
    for (int i = 0; i < 20; ++i) {
      t.tickAll();
      t.game.rollClick();
      t.game.letsStartClick();
    }
    EXPECT_EQ(t.board.log.size(), logSize);
    EXPECT_EQ(t.board.endCalls, 1);
    EXPECT_EQ(t.state().dice, after.dice);
  }
}

TEST(Mover, AnEndWhileAnotherHandlerWaitsStopsThatHandlerToo) {
  // A win that comes while the end-of-roll box is open: the waiting roll does not go on.
  Table t(2);
  t.game.letsStartClick();
  t.contest({5, 3});
  t.board.onMessage = [&](const std::string& text) {
    // Lets only the end-of-roll box through. The nested win opens boxes too, and without this
    // check they would run the callback's body again.
    if (text.rfind(boxes::kGotHead, 0) != 0) return;
    t.state().blueplace = 100;
    t.game.moverTick(Colour::blue);
  };
  t.roll(3);
  EXPECT_TRUE(t.game.ended());
  // Red won the contest with 5 against 3, so this was its roll; had the waiting handler gone on,
  // red would stand on 3.
  EXPECT_EQ(t.state().redplace, 0);  // the after-roll step did not run
  EXPECT_EQ(t.board.log.back(), "end");
  EXPECT_EQ(t.board.endCalls, 1);
}

TEST(Mover, OnlyMovesItsOwnColour) {
  Table t(4);
  t.state().redplace = 14;
  t.state().blueplace = 14;
  t.state().yelplace = 50;
  t.game.moverTick(Colour::red);
  EXPECT_EQ(t.state().redplace, 31);
  EXPECT_EQ(t.state().blueplace, 14);
  EXPECT_EQ(t.state().yelplace, 50);
  // Blue and yellow have places but their movers have not ticked, so they are still undrawn.
  EXPECT_EQ(t.board.square[1], 0);
  EXPECT_EQ(t.board.square[2], 0);
  // Two colours may stand on one square.
  t.state().blueplace = 31;
  t.game.moverTick(Colour::blue);
  EXPECT_EQ(t.board.square[0], t.board.square[1]);
}

TEST(Mover, OthersOnlyRedrawWhileALadderMessageIsOpen) {
  Table t(3);
  t.game.letsStartClick();
  t.contest({6, 4, 2});
  t.state().blueplace = 10;
  t.state().yelplace = 40;
  // Draws blue on 10 and yellow on 40 before the ladder box opens, so the callback can check that
  // they stay there.
  t.tickAll();
  t.state().redplace = 14;
  t.board.messages.clear();
  int opened = 0;
  t.board.onMessage = [&](const std::string&) {
    ++opened;
    for (int i = 0; i < 3; ++i) {
      t.game.moverTick(Colour::blue);
      t.game.moverTick(Colour::yellow);
      t.game.moverTick(Colour::red);
      t.game.rollClick();  // the board takes no clicks while a box is open
    }
    EXPECT_EQ(t.state().blueplace, 10);
    EXPECT_EQ(t.state().yelplace, 40);
    EXPECT_EQ(t.board.square[1], 10);
    EXPECT_EQ(t.board.square[2], 40);
    EXPECT_FALSE(t.board.timerRunning(Timer::rollFrames));
  };
  t.game.moverTick(Colour::red);
  // One box in all: red's three nested ticks were dropped while its own handler waited.
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(t.board.messages, std::vector<std::string>{std::string(kLadderMessage)});
  EXPECT_EQ(t.state().redplace, 31);
}

TEST(Mover, OfAColourNotSeatedNeverActs) {
  Table t(2);
  t.game.letsStartClick();
  t.contest({5, 3});
  for (int i = 0; i < 30; ++i) {
    // Goes through the faces 1 to 6 five times, with all timers ticked after each roll so that the
    // seated pieces really move.
    t.roll(1 + i % 6);
    t.tickAll();
  }
  EXPECT_EQ(t.state().yelplace, 0);
  EXPECT_EQ(t.state().greplace, 0);
  EXPECT_EQ(t.board.square[2], 0);
  EXPECT_EQ(t.board.square[3], 0);
}

bool parked(const Table& t, Timer timer) {
  return t.board.parked[FakeBoard::index(timer)];
}

TEST(Parking, AtTheStartOnlyTimstrHasWorkAndItDoesItOnce) {
  Table t(2);
  // Nothing here may call `state()` before these checks, because it wakes the movers and timstr.
  for (Timer timer : {Timer::redMover, Timer::blueMover, Timer::yellowMover, Timer::greenMover,
                      Timer::dieCounter}) {
    EXPECT_TRUE(parked(t, timer)) << FakeBoard::name(timer);
  }
  EXPECT_FALSE(parked(t, Timer::absentHider));
  t.game.absentHiderTick();
  EXPECT_TRUE(parked(t, Timer::absentHider));
  EXPECT_FALSE(t.board.visible[2]);
  // The contest changes no place: the movers stay parked through it and through the decision.
  t.game.letsStartClick();
  t.contest({5, 3});
  for (const Seat& seat : seats()) EXPECT_TRUE(parked(t, seat.mover)) << seat.text;
  EXPECT_FALSE(parked(t, Timer::rollFrames));
  EXPECT_FALSE(parked(t, Timer::startOrderCheck));
}

TEST(Parking, ARollWakesItsColoursMoverUntilEveryRuleOfTheSquareIsApplied) {
  struct Case {
    int from;
    int value;
    int ticks;  // mover ticks with work, then it parks
    int to;
  };
  // For example, 12 and 2 reach the ladder at 14, and one tick carries red to 31. From 98, a 5
  // gives 103: one tick moves back to 97 and a second takes the snake to 82.
  for (const Case& c : {Case{2, 3, 1, 5}, Case{12, 2, 1, 31}, Case{98, 3, 1, 99},
                        Case{98, 5, 2, 82}, Case{94, 2, 1, 96}}) {
    SCOPED_TRACE(c.from + c.value);
    Table t(2);
    t.game.letsStartClick();
    t.contest({5, 3});
    t.state().redplace = c.from;
    t.tickAll();  // everyone looks again after the write, then parks
    ASSERT_TRUE(parked(t, Timer::redMover));
    t.roll(c.value);
    EXPECT_TRUE(parked(t, Timer::blueMover));
    int ticks = 0;
    // The limit of five makes a mover that never parks fail the count below instead of looping
    // forever.
    while (!parked(t, Timer::redMover) && ticks < 5) {
      t.game.moverTick(Colour::red);
      ++ticks;
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(t.state().redplace, c.to);
    EXPECT_EQ(t.board.square[0], c.to);
    // A piece moved: timstr looks once more.
    EXPECT_FALSE(parked(t, Timer::absentHider));
  }
}

TEST(Parking, AHandlerWaitingOnABoxHasItsTimerParkedUntilItEnds) {
  Table t(2);
  t.game.letsStartClick();
  t.contest({5, 3});
  std::vector<std::string> parkedUnder;
  // Set after the contest, so only the boxes of the roll and the ladder are recorded, with the
  // timers parked at that moment.
  t.board.onMessage = [&](const std::string& text) {
    std::string now = text + ":";
    for (Timer timer : {Timer::redMover, Timer::rollFrames}) {
      if (parked(t, timer)) now += " " + FakeBoard::name(timer);
    }
    parkedUnder.push_back(now);
  };
  t.state().redplace = 12;
  t.tickAll();
  t.roll(2);  // to the ladder's foot
  t.game.moverTick(Colour::red);
  // The boxes by the code's own texts: what is checked here is the parking, not the wording.
  EXPECT_EQ(parkedUnder,
            (std::vector<std::string>{std::string(seatOf(Colour::red)->rolledMessage) + ": redm",
                                      endOfRollMessage(2) + ": redm rollit",
                                      std::string(kLadderMessage) + ": redm"}));
  EXPECT_TRUE(parked(t, Timer::redMover));  // on 31, nothing more to do
  EXPECT_FALSE(parked(t, Timer::rollFrames));
}

TEST(Timstr, HidesThePiecesOfColoursNotSeated) {
  struct Case {
    int players;
    std::array<bool, 4> visible;
    std::vector<std::string> hides;
  };
  for (const Case& c :
       {Case{2, {true, true, false, false}, {"hide:greP", "hide:yelP"}},
        Case{3, {true, true, true, false}, {"hide:greP"}}, Case{4, {true, true, true, true}, {}}}) {
    Table t(c.players);
    t.game.absentHiderTick();
    EXPECT_EQ(t.board.visible, c.visible) << c.players;
    // The order matters: with two players green is hidden before yellow.
    EXPECT_EQ(t.board.log, c.hides) << c.players;
    t.game.absentHiderTick();
    EXPECT_EQ(t.board.visible, c.visible) << c.players;
  }
}

}  // namespace
}  // namespace snl::testing
