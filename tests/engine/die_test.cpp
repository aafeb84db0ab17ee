// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>

#include "box_texts.h"
#include "die.h"
#include "fake_board.h"

namespace snl::testing {
namespace {

// Drives the die through a whole game on a fake board: how the counter steps, which face a roll's
// frames show, and how the last face becomes the announced and stored value. The counter moves in
// two ways here, by direct calls of dieCounterTick while the fake clock stands still, or by
// setting board.clock and letting the game derive the value from it. A roll goes from
// letsStartClick through rollClick to kRollFrames calls of rollFrameTick, and the onMessage and
// onFace hooks look in while a box is open or a face is drawn.
TEST(DieCounter, StepsOneToSixAndWrapsToOne) {
  Table t(2);
  std::vector<int> seen;
  for (int i = 0; i < 12; ++i) {
    t.game.dieCounterTick();
    seen.push_back(t.state().dice);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1}));
}

// The tick is called directly, not through the board, so it is the engine itself that has to drop
// it.
TEST(DieCounter, DoesNotStepWhileItsTimerIsStopped) {
  Table t(2);
  t.board.stopTimer(Timer::dieCounter);
  t.game.dieCounterTick();
  EXPECT_EQ(t.state().dice, 1);
}

TEST(DieCounter, AdvancingByStepsIsSteppingThatManyTimes) {
  for (int dice = 1; dice <= 6; ++dice) {
    int stepped = dice;
    // Twenty steps pass the wrap from 6 to 1 at least three times from any starting face.
    for (int steps = 0; steps <= 20; ++steps) {
      ASSERT_EQ(advanceDie(dice, steps), stepped) << dice << " + " << steps;
      stepped = nextDieValue(stepped);
    }
  }
  // The step count does not fit in 32 bits. 6,000,000,000 is a multiple of 6, so one step is left
  // and 4 becomes 5.
  EXPECT_EQ(advanceDie(4, 6'000'000'001LL), 5);  // hours of play
}

TEST(DieCounter, StepsOnceForEveryMillisecondOnTheClockWhileTimer2Runs) {
  struct Case {
    std::int64_t ms;
    int value;
  };
  // Each case has a new table whose counter stands at 1 at clock 0, so the value is 1 plus the
  // remainder of ms divided by 6: 1000 leaves 4 and gives 5.
  for (const Case& c :
       {Case{0, 1}, Case{1, 2}, Case{5, 6}, Case{6, 1}, Case{7, 2}, Case{1000, 5}, Case{1001, 6}}) {
    Table t(2);
    t.board.clock = c.ms;
    EXPECT_EQ(t.game.counter(), c.value) << c.ms;
    // The stored dice stays at 1 although counter() has already derived a later value. This reads
    // game.state() because the helper t.state() would also wake the movers and timstr.
    EXPECT_EQ(t.game.state().dice, 1) << "read only when the game needs it";
    EXPECT_TRUE(t.board.parked[FakeBoard::index(Timer::dieCounter)]) << "no tick is needed";
  }
}

TEST(Roll, TakesItsFacesAndItsValueFromTheClockAndHoldsItUnderTheEndOfRollBox) {
  Table t(2);
  t.game.letsStartClick();
  t.board.clock = 100;
  t.game.rollClick();
  std::vector<int> expected;
  std::vector<int> shown;
  int underBox = 0;
  t.board.onMessage = [&](const std::string& text) {
    if (text.rfind(boxes::kGotHead, 0) != 0) return;
    // 250 leaves 4 when divided by 6, so a counter that still ran under the box would show a
    // different face.
    t.board.clock += 250;  // the player reads for a while; the counter is stopped
    underBox = t.game.counter();
  };
  for (int frame = 1; frame <= kRollFrames; ++frame) {
    // Each frame is due a whole number of frames after the click; the machine delivers some of
    // them a little late, and the face is the one of the frame's due time.
    const std::int64_t due = 100 + frame * kRollFrameMs;
    t.board.clock = due + frame % 3;
    // The counter was 1 at clock 0, so the due time is also the number of steps. Counting from the
    // late delivery time would move the face on by one or two.
    expected.push_back(advanceDie(1, due));
    t.game.rollFrameTick();
    shown.push_back(t.board.face);
  }
  EXPECT_EQ(shown, expected);
  // This holds as long as the frame interval leaves 1 when divided by 6. With frames 31 ms apart,
  // the first two are due at 131 and 162 and show 6 and 1.
  for (std::size_t i = 1; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i], nextDieValue(shown[i - 1])) << "frame " << i + 1 << " shows the next face";
  }
  const int value = shown.back();
  EXPECT_EQ(underBox, value);
  EXPECT_EQ(t.state().redstart, value);
  EXPECT_EQ(t.game.counter(), value);  // timer2 runs again from the rolled value
  // Only these 4 ms count: the 250 ms spent under the box must not be added when the counter
  // starts again.
  t.board.clock += 4;
  EXPECT_EQ(t.game.counter(), advanceDie(value, 4));
}

TEST(Roll, AnnouncesStoresAndAddsTheLastFaceShownWhileDrawingTakesTime) {
  // The draw times run from a fraction of a frame to 40 ms, so that later frames can already be
  // overdue when a face has been drawn.
  for (int drawMs : {1, 2, 3, 40}) {
    Table t(2);
    t.game.letsStartClick();
    t.contest({5, 3});  // red plays first
    // The hooks are set after the contest, so its helper rolls run with the clock standing still.
    t.board.onFace = [&](int) { t.board.clock += drawMs; };
    int announced = 0;
    t.board.onMessage = [&](const std::string& text) {
      if (text.rfind(boxes::kGotHead, 0) == 0) announced = text.back() - '0';
      t.board.clock += 1 + drawMs;  // the box is drawn and read
    };
    for (int roll = 0; roll < 21; ++roll) {
      // The waits grow from 7 to 27 ms, so the rolls start at changing points of the counter's
      // round.
      t.board.clock += 7 + roll;
      const Colour colour = t.state().selected;
      const int before = colour == Colour::red ? t.state().redplace : t.state().blueplace;
      const std::int64_t start = t.board.clock;
      t.game.rollClick();
      for (int frame = 1; frame <= kRollFrames; ++frame) {
        // The click's own box has used 1 + drawMs, so frames are counted from the moment it
        // closed. The maximum keeps the clock from going backwards when drawing has run past the
        // next due time.
        t.board.clock = std::max(t.board.clock, start + 1 + drawMs + frame * kRollFrameMs);
        t.game.rollFrameTick();
      }
      // No mover has ticked yet, so the difference is the bare roll, without any ladder or snake.
      const int after = colour == Colour::red ? t.state().redplace : t.state().blueplace;
      ASSERT_EQ(announced, t.board.face) << "drawing takes " << drawMs << " ms, roll " << roll;
      ASSERT_EQ(after - before, announced) << "drawing takes " << drawMs << " ms, roll " << roll;
      // Both pieces go back to the start so that the next roll is measured from square 0, far from
      // the end of the board.
      t.state().redplace = 0;
      t.state().blueplace = 0;
    }
  }
}

TEST(Roll, ShowsItsFramesEachWithTheCounterFaceThenEnds) {
  Table t(2);
  t.game.letsStartClick();
  t.game.rollClick();
  std::vector<int> expected;
  std::vector<int> shown;
  for (int frame = 0; frame < kRollFrames; ++frame) {
    // Uneven steps of 0, 1, 2 and 3 between frames show that a frame takes whatever the counter
    // holds and does not count faces on its own.
    for (int i = 0; i < frame % 4; ++i) t.game.dieCounterTick();  // the counter runs between frames
    expected.push_back(t.state().dice);
    t.game.rollFrameTick();
    shown.push_back(t.board.face);
  }
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(t.board.timerRunning(Timer::rollFrames));
  EXPECT_EQ(t.state().framesShown, 0);
  EXPECT_EQ(std::count_if(t.board.messages.begin(), t.board.messages.end(),
                          [](const std::string& m) { return m.rfind(boxes::kGotHead, 0) == 0; }),
            1);
  // A stray tick after the roll changes nothing: the next roll again takes all its frames.
  t.game.rollFrameTick();
  EXPECT_EQ(t.state().framesShown, 0);
  t.game.rollClick();
  // One frame short of a full roll: the timer must still run here and stop with the next tick,
  // which it would do too early if the stray tick had been counted.
  for (int frame = 0; frame < kRollFrames - 1; ++frame) t.game.rollFrameTick();
  EXPECT_TRUE(t.board.timerRunning(Timer::rollFrames));
  t.game.rollFrameTick();
  EXPECT_FALSE(t.board.timerRunning(Timer::rollFrames));
}

TEST(Roll, FreezesTheCounterBeforeTheValueIsAnnouncedAndUsesThatValue) {
  for (int value = 1; value <= 6; ++value) {
    SCOPED_TRACE(value);
    Table t(2);
    t.game.letsStartClick();
    std::string announced;
    t.board.onMessage = [&](const std::string& text) {
      if (text.rfind(boxes::kGotHead, 0) != 0) return;
      announced = text;
      EXPECT_FALSE(t.board.timerRunning(Timer::dieCounter));
      // Five steps are not a whole round, so a tick that got through would change the value
      // checked below.
      for (int i = 0; i < 5; ++i) t.game.dieCounterTick();  // dropped: the counter is stopped
      EXPECT_FALSE(t.board.enabled[1]);
    };
    t.roll(value);
    EXPECT_EQ(announced, endOfRollMessage(value));
    EXPECT_EQ(t.board.face, value);
    EXPECT_EQ(t.state().redstart, value);
    EXPECT_TRUE(t.board.timerRunning(Timer::dieCounter));
    EXPECT_TRUE(t.board.enabled[1]);
    // The end of the roll, in order: counter stopped, value announced, rollit stopped,
    // roll enabled, counter started again.
    const auto stop2 = std::find(t.board.log.begin(), t.board.log.end(), "stop:timer2");
    // The tail reaches to the end of the log, so an extra entry after the counter's restart fails
    // the comparison as much as a wrong order does.
    const std::vector<std::string> tail(stop2, t.board.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"stop:timer2", "msg:" + endOfRollMessage(value),
                                              "stop:rollit", "enable:roll", "start:timer2"}));
  }
}

TEST(Roll, AnnouncesTheColourOnTurn) {
  struct Case {
    Colour selected;
    const char* message;
  };
  for (const Case& c :
       {Case{Colour::red, boxes::kRolled[0].text}, Case{Colour::blue, boxes::kRolled[1].text},
        Case{Colour::yellow, boxes::kRolled[2].text},
        Case{Colour::green, boxes::kRolled[3].text}}) {
    Table t(4);
    t.game.letsStartClick();
    t.state().selected = c.selected;
    std::vector<std::string> log_at_message;
    // Both flags start with the opposite of what is expected, so the test also fails if the hook
    // never runs.
    bool roll_enabled_under_message = false;
    bool rollit_running_under_message = true;
    t.board.onMessage = [&](const std::string&) {
      log_at_message = t.board.log;
      roll_enabled_under_message = t.board.enabled[1];
      rollit_running_under_message = t.board.timerRunning(Timer::rollFrames);
    };
    t.board.messages.clear();
    t.game.rollClick();
    EXPECT_EQ(t.board.messages, std::vector<std::string>{c.message});
    // The announcement comes before roll is disabled and rollit started: under its box the
    // button is still enabled, as the players see it.
    EXPECT_EQ(log_at_message.back(), std::string("msg:") + c.message);
    EXPECT_TRUE(roll_enabled_under_message);
    EXPECT_FALSE(rollit_running_under_message);
    EXPECT_FALSE(t.board.enabled[1]);
    EXPECT_TRUE(t.board.timerRunning(Timer::rollFrames));
  }
}

TEST(Roll, WithNoColourOnTurnRunsSilentlyToItsEnd) {
  Table t(2);
  t.game.letsStartClick();
  t.state().selected = Colour::none;
  t.board.messages.clear();
  t.roll(4);
  // kGot is indexed from 0, so entry 3 is the box for a 4. It is the only message: the click
  // itself announced nothing.
  EXPECT_EQ(t.board.messages, std::vector<std::string>{boxes::kGot[3].text});
  EXPECT_EQ(t.state().redstart, 0);  // no colour on turn: nothing stored
}

}  // namespace
}  // namespace snl::testing
