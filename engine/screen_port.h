// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's view of the board screen: what the engine asks of it, and nothing more. The
// board screen implements it (screens/board_screen.cpp), the engine tests fake it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace snl {

// The board screen's eight timers, under their own names.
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

// Running from the moment the board screen is created, started in this order: the movers, the
// die's counter and timstr. The others start when the game asks.
inline constexpr std::array<Timer, 6> kTimersFromTheStart{Timer::yellowMover, Timer::greenMover,
                                                          Timer::blueMover,   Timer::redMover,
                                                          Timer::dieCounter,  Timer::absentHider};

// How often a running timer ticks, in milliseconds: as often as the toolkit allows, except the
// roll's frames. A frame shorter than a refresh of the screen is never drawn, so each of the ten
// stays up for about two refreshes at 60 Hz; 31 is one more than a multiple of the die's six
// faces, so that with the counter stepping every millisecond each frame shows the next face.
inline constexpr int kRollFrameMs = 31;
constexpr int timerIntervalMs(Timer timer) {
  return timer == Timer::rollFrames ? kRollFrameMs : 1;
}

enum class Button { letsStart, roll };

// The four piece pictures.
enum class Piece { red, blue, yellow, green };

class ScreenPort {
 public:
  virtual ~ScreenPort() = default;

  // A modal box with the text and the title, an OK button and no icon; returns on OK.
  virtual void showMessage(std::string_view text, std::string_view title) = 0;

  // Starting and stopping are the game's rules: a timer runs from its start to its stop.
  virtual void startTimer(Timer timer) = 0;
  virtual void stopTimer(Timer timer) = 0;
  [[nodiscard]] virtual bool timerRunning(Timer timer) const = 0;

  // A parked timer runs as far as the rules go (timerRunning stays true), but its ticks would
  // change nothing until it is woken, so the screen need not deliver them. Parking is kept
  // across a stop and a start; at first no timer is parked.
  virtual void parkTimer(Timer timer) = 0;
  virtual void wakeTimer(Timer timer) = 0;

  // Milliseconds of a monotonic clock. While `timer2` runs, the die's counter steps once for
  // every millisecond that passes on it. A screen that delivers the ticks of `timer2` instead
  // (the rules' own timing) keeps this clock still.
  [[nodiscard]] virtual std::int64_t now() const = 0;

  virtual void setEnabled(Button button, bool enabled) = 0;

  // Shows the face picture with `pips` pips (1 to 6) and hides the other five.
  virtual void showDieFace(int pips) = 0;

  // Puts the piece on square `square` (1 to 100): the board draws it at that square's anchor.
  virtual void showPiece(Piece piece, int square) = 0;
  virtual void hidePiece(Piece piece) = 0;

  // Ends the program at once: every window closes and no handler runs afterwards.
  virtual void endProgram() = 0;
};

}  // namespace snl
