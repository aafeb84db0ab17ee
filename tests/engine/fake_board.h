// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A board that records what the engine shows and keeps the platform's rules: a stopped timer
// does not tick, and a test decides what happens while a message box is open. Its clock stands
// still unless a test moves it, so the counter steps only by ticks of timer2 there.
#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game.h"
#include "game_access.h"
#include "screen_port.h"

namespace snl {
// Colours print as their texts in test failures.
inline void PrintTo(Colour colour, std::ostream* os) {
  *os << (colour == Colour::none ? std::string_view("(none)") : colourText(colour));
}
inline void PrintTo(const BoxSubject& about, std::ostream* os) {
  *os << "{kind " << static_cast<int>(about.kind);
  if (about.aboutAPiece) {
    *os << ", piece " << static_cast<int>(about.piece) << ", " << about.from << " to " << about.to;
  }
  *os << "}";
}
}  // namespace snl

namespace snl::testing {

class FakeBoard : public ScreenPort {
 public:
  FakeBoard();

  void showMessage(std::string_view text, std::string_view title, const BoxSubject& about) override;
  void turnPassed(Colour colour) override { turns.push_back(colour); }
  void startTimer(Timer timer) override {
    running_[index(timer)] = true;
    record("start", timer);
  }
  void stopTimer(Timer timer) override {
    running_[index(timer)] = false;
    record("stop", timer);
  }
  [[nodiscard]] bool timerRunning(Timer timer) const override { return running_[index(timer)]; }
  void parkTimer(Timer timer) override { parked[index(timer)] = true; }
  void wakeTimer(Timer timer) override { parked[index(timer)] = false; }
  [[nodiscard]] std::int64_t now() const override { return clock; }
  void setEnabled(Button button, bool enabled) override;
  void showDieFace(int pips) override;
  void showPiece(Piece piece, int square) override;
  void hidePiece(Piece piece) override;
  void endProgram() override;

  // Runs while a box is open, with the box's text; the box closes when it returns.
  std::function<void(const std::string&)> onMessage;
  // Runs as a face is drawn: a slow screen lets the clock run on there.
  std::function<void(int)> onFace;

  std::vector<std::string> log;  // every call, in order, while `logging`
  bool logging = true;
  std::vector<std::string> messages;  // texts of the boxes shown
  std::vector<std::string> titles;    // and their titles
  std::vector<BoxSubject> subjects;   // and what each was about
  std::vector<Colour> turns;          // every colour the turn passed to, none while deciding
  std::set<int> squaresShown;         // every square a piece was shown on
  std::array<int, 4> square{};        // the square each piece is shown on; 0 at the start
  std::array<bool, 4> visible{true, true, true, true};
  std::array<bool, 2> enabled{true, false};
  int face = 0;  // the die face on show; 0 before the first frame
  std::array<bool, kTimerCount> parked{};
  std::int64_t clock = 0;  // milliseconds
  int endCalls = 0;

  static std::string name(Timer timer);
  static std::string name(Piece piece);
  static constexpr std::size_t index(Timer t) { return static_cast<std::size_t>(t); }
  static constexpr std::size_t index(Piece p) { return static_cast<std::size_t>(p); }

 private:
  void record(const std::string& what, Timer timer) { note(what + ":" + name(timer)); }
  void note(std::string entry) {
    if (logging) log.push_back(std::move(entry));
  }
  std::array<bool, kTimerCount> running_{};
};

// A game on a fake board, with the helpers most tests need.
struct Table {
  explicit Table(int players) : game(board, players) {}

  // The game's state, writable, to set up a position.
  GameState& state() { return GameAccess::state(game); }

  // Steps the counter with ticks of `timer2` until it shows `value`.
  void counterTo(int value);
  // One whole roll of `value`: the click, its frames, every box answered at once.
  void roll(int value);
  // The contest with these rolls in seat order, then the decision's tick.
  void contest(const std::vector<int>& rolls);
  // Ticks every timer once, in the board's order.
  void tickAll();

  FakeBoard board;
  Game game;
};

}  // namespace snl::testing
