// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One game: its state, its port to the screen, and one handler per event, each beside its rule
// (die, turn_cycle, start_order, piece_movers); game.cpp routes the events and parks idle timers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game_state.h"
#include "screen_port.h"
#include "translatable.h"

namespace snl {

inline constexpr std::string_view kBoxTitle =
    //: The title of every box on the board: the game's name, as the windows' captions have it.
    SNL_TRANSLATABLE("Game", "Snakes And Ladders");

namespace testing {
struct GameAccess;
}

class Game {
 public:
  Game(ScreenPort& port, int players);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Each handler runs to its end. Ignored: ticks of a stopped timer or of one whose handler still
  // runs, clicks on a disabled button or under an open box, and anything after a win or the end.
  void letsStartClick();
  void rollClick();
  void dieCounterTick();
  void rollFrameTick();
  void startOrderTick();
  void moverTick(Colour colour);
  void absentHiderTick();

  void tick(Timer timer);
  void click(Button button);

  // `dice` is written only when the game reads the counter; `counter()` is its value now.
  [[nodiscard]] const GameState& state() const { return state_; }
  [[nodiscard]] int counter() const;

  [[nodiscard]] bool ended() const { return ended_; }
  [[nodiscard]] bool over() const { return won_ || ended_; }
  [[nodiscard]] bool enabled(Button button) const { return enabled_[index(button)]; }
  [[nodiscard]] bool decisionPending() const;
  // A place holds a ladder, snake, goal or overshoot that its mover has not yet applied.
  [[nodiscard]] bool moveUnresolved() const;
  [[nodiscard]] int openMessages() const { return openMessages_; }

 private:
  friend struct testing::GameAccess;

  // Marks a timer's handler as running while it lives; false when the tick is to be dropped.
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
  // False parks the timer: it has no work, or its handler waits on a box (its ticks are dropped).
  [[nodiscard]] bool hasWork(Timer timer) const;
  void reschedule(Timer timer);
  void rescheduleAll();
  void placeChanged(const Seat& seat);
  // Reads the clock once per handler and after each box; the counter goes by it (docs/design.md).
  void eventBegins();
  void syncCounter();
  // The state was changed from outside (tests): every mover and the absent hider look again.
  void lookAgain();
  void afterRoll();
  void placeOn(Piece piece, int square);

  // Silent after `endProgram`; `message` returns false if the program ended while it was open.
  bool message(std::string_view text, const BoxSubject& about);
  void passTurn(Colour colour);
  void start(Timer timer);
  void stop(Timer timer);
  void enable(Button button, bool on);
  void endProgram();

  ScreenPort& port_;
  GameState state_;
  bool ended_ = false;
  // A piece stands on the goal: only the win and closing messages remain.
  bool won_ = false;
  int openMessages_ = 0;
  std::array<bool, kTimerCount> busy_{};
  std::array<bool, kTimerCount> parked_{};
  // A mover has a place to look at (changed since its last tick, or a rule still to apply).
  std::array<bool, 4> moverDue_{};
  bool absentHiderDue_ = true;
  std::int64_t eventTime_ = 0;
  // When `dice` last matched the counter.
  std::int64_t counterSince_ = 0;
  std::int64_t rollStartedAt_ = 0;
  std::array<bool, 2> enabled_{true, false};
};

}  // namespace snl
