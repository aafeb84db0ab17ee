// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's view of the board screen (BoardScreen::Port); the engine tests fake it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace snl {

enum class Timer {
  redMover,
  blueMover,
  yellowMover,
  greenMover,
  startOrderCheck,  // decides the order of play once every colour has rolled
  rollFrames,       // the roll's frames
  dieCounter,       // the die's free-running counter
  absentHider,      // hides the pieces of the colours nobody plays
};
inline constexpr int kTimerCount = 8;

// Started in this order when the board screen is created; the others when the game asks.
inline constexpr std::array<Timer, 6> kTimersFromTheStart{Timer::yellowMover, Timer::greenMover,
                                                          Timer::blueMover,   Timer::redMover,
                                                          Timer::dieCounter,  Timer::absentHider};

// Every timer ticks each millisecond but the roll's frames (docs/design.md says why 31 ms).
inline constexpr int kRollFrameMs = 31;
constexpr int timerIntervalMs(Timer timer) {
  return timer == Timer::rollFrames ? kRollFrameMs : 1;
}

enum class Button { letsStart, roll };

enum class Piece { red, blue, yellow, green };

// `none` is the empty text, or any text that is not one of the four colour texts.
enum class Colour { none, red, blue, yellow, green };

enum class BoxKind {
  contestStart,
  tie,
  rollStart,
  rollValue,
  ladder,
  snake,
  overshoot,
  win,
  closing
};

struct BoxSubject {
  BoxKind kind = BoxKind::contestStart;
  // A rule's box is about a piece: the one it moves, or the winner.
  bool aboutAPiece = false;
  Piece piece = Piece::red;
  int from = 0;  // its place before the rule: 1 to 105
  int to = 0;    // the square the rule sends it to
  friend bool operator==(const BoxSubject&, const BoxSubject&) = default;
};

class ScreenPort {
 public:
  virtual ~ScreenPort() = default;

  // A modal box, OK only, no icon; returns on OK. `about` lets it keep the piece in view.
  virtual void showMessage(std::string_view text, std::string_view title,
                           const BoxSubject& about) = 0;

  // The colour whose roll is next; none while the contest's order is being decided.
  virtual void turnPassed(Colour colour) = 0;

  virtual void startTimer(Timer timer) = 0;
  virtual void stopTimer(Timer timer) = 0;
  [[nodiscard]] virtual bool timerRunning(Timer timer) const = 0;

  // A parked timer runs on (timerRunning) but need not tick; parking survives a stop and a start.
  virtual void parkTimer(Timer timer) = 0;
  virtual void wakeTimer(Timer timer) = 0;

  // Monotonic ms the die's counter steps on; a screen that ticks the counter keeps it still.
  [[nodiscard]] virtual std::int64_t now() const = 0;

  virtual void setEnabled(Button button, bool enabled) = 0;

  virtual void showDieFace(int pips) = 0;

  virtual void showPiece(Piece piece, int square) = 0;
  virtual void hidePiece(Piece piece) = 0;

  // Ends the program at once: every timer stops, every window hides.
  virtual void endProgram() = 0;
};

}  // namespace snl
