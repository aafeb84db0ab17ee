// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One game: the game state, the screen it drives through its port, and one handler per event of
// the board screen. The handlers are defined beside the rules they carry out:
//   die.cpp           dieCounterTick (the die's counter), rollClick, rollFrameTick (the roll's
//   frames) turn_cycle.cpp    letsStartClick, afterRoll (a roll stored or added, the turn passed
//   on) start_order.cpp   startOrderTick (the start-order decision) piece_movers.cpp  moverTick (a
//   piece drawn on its square, ladders, snakes, the win), absentHiderTick game.cpp          tick
//   and click (routing), the busy flags, which timers have work (parking),
//                     the counter read from the clock, and the port seen through the end
// docs/design.md follows a roll through them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game_state.h"
#include "screen_port.h"
#include "translatable.h"

namespace snl {

// The title of every box the game shows.
inline constexpr std::string_view kBoxTitle =
    //: The title of every box on the board: the game's name, as the windows' captions have it.
    SNL_TRANSLATABLE("Game", "Snakes And Ladders");
namespace testing {
struct GameAccess;
}

class Game {
 public:
  // `players` is what the player-count screen writes into `pl`: 2, 3 or 4 (0 for none).
  Game(ScreenPort& port, int players);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The board screen's events. Each handler runs to its end; a tick of a timer that is not
  // running, a tick that arrives while the same timer's handler still runs, a click on a
  // disabled button or while a message is open, and anything after a win or the end are ignored.
  void letsStartClick();
  void rollClick();
  void dieCounterTick();
  void rollFrameTick();
  void startOrderTick();
  void moverTick(Colour colour);
  void absentHiderTick();

  // Routes a tick or a click to its handler.
  void tick(Timer timer);
  void click(Button button);

  // The record as the handlers left it. Its `dice` is written whenever the game reads the
  // counter (a frame of the roll, the end of a roll); `counter()` is the counter's value now.
  [[nodiscard]] const GameState& state() const { return state_; }
  [[nodiscard]] int counter() const;

  [[nodiscard]] bool ended() const { return ended_; }
  // A piece has reached the goal, or the program has ended.
  [[nodiscard]] bool over() const { return won_ || ended_; }
  [[nodiscard]] bool enabled(Button button) const { return enabled_[index(button)]; }
  // Whether the start-order decision is due: the contest's last roll is in, `timcheck` not done.
  [[nodiscard]] bool decisionPending() const;
  // Whether some colour's place is a ladder foot, snake head, the goal or an overshoot that its
  // mover has not yet applied.
  [[nodiscard]] bool moveUnresolved() const;
  [[nodiscard]] int openMessages() const { return openMessages_; }

 private:
  // Tests set up a position by writing the state (tests/engine/game_access.h).
  friend struct testing::GameAccess;

  // Marks a timer's handler as running for as long as it lives.
  class TickScope {
   public:
    TickScope(Game& game, Timer timer);
    ~TickScope();
    TickScope(const TickScope&) = delete;
    TickScope& operator=(const TickScope&) = delete;
    explicit operator bool() const { return entered_; }

   private:
    Game& game_;
    Timer timer_;
    bool entered_;
  };

  static constexpr std::size_t index(Timer t) { return static_cast<std::size_t>(t); }
  static constexpr std::size_t index(Button b) { return static_cast<std::size_t>(b); }
  static constexpr std::size_t index(Piece p) { return static_cast<std::size_t>(p); }

  [[nodiscard]] bool clickable(Button button) const;
  // Whether the timer's next tick could change anything: a timer without work, or one whose
  // handler waits on a box (its ticks are dropped), is parked; the others are woken.
  [[nodiscard]] bool hasWork(Timer timer) const;
  void reschedule(Timer timer);
  void rescheduleAll();
  // A colour's place changed: its mover has to look at it.
  void placeChanged(const Seat& seat);
  // A click or tick handler begins, or a box it opened has closed: the game's time from here
  // until the next box is the port's clock now. Drawing and a busy machine take time inside a
  // handler, but the counter, and starting or stopping `timer2`, all go by this one time.
  void eventBegins();
  // Brings `dice` up to the counter's value at the event's time (the time that passed while
  // `timer2` ran).
  void syncCounter();
  // Something outside the handlers may change the state (tests): every mover and timstr looks
  // again.
  void lookAgain();
  void afterRoll();
  void placeOn(Piece piece, int square);

  // The screen, seen through the end of the program: after `endProgram` nothing reaches it.
  // `message` returns false when the program ended while the box was open.
  bool message(std::string_view text);
  void start(Timer timer);
  void stop(Timer timer);
  void enable(Button button, bool on);
  void endProgram();

  ScreenPort& port_;
  GameState state_;
  bool ended_ = false;
  // A piece stands on the goal: only its win and closing messages remain to be shown.
  bool won_ = false;
  int openMessages_ = 0;
  std::array<bool, kTimerCount> busy_{};
  // What the port was last told: parked or not.
  std::array<bool, kTimerCount> parked_{};
  // A mover has a place to look at (changed since its last tick, or a rule still to apply).
  std::array<bool, 4> moverDue_{};
  // timstr has pieces to hide: at the start, and after a piece moved.
  bool absentHiderDue_ = true;
  // The time of the event being handled, on the port's clock (see eventBegins).
  std::int64_t eventTime_ = 0;
  // When `dice` last matched the counter, on the port's clock.
  std::int64_t counterSince_ = 0;
  // When the roll under way began: its frames are due a whole number of frames later.
  std::int64_t rollStartedAt_ = 0;
  std::array<bool, 2> enabled_{true, false};
};

}  // namespace snl
