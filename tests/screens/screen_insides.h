// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests' look inside the screens, kept out of their interfaces: the timers of each screen,
// and of the board screen its game, its pieces and anchors, and the port through which the
// engine drives it.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "board_screen.h"
#include "game_access.h"
#include "intro_screen.h"
#include "player_count_screen.h"
#include "title_screen.h"

namespace snl::testing {

struct ScreenInsides {
  template <class Screen>
  static QTimer& timer(Screen& screen) {
    return screen.timer_;
  }

  static Game& game(screens::BoardScreen& board) { return *board.game_; }
  static ScreenPort& port(screens::BoardScreen& board) { return board.port_; }
  static QTimer& timer(const screens::BoardScreen& board, Timer t) { return board.timer(t); }
  static QLabel* piece(const screens::BoardScreen& board, Piece p) { return board.piece(p); }
  static QLabel* face(const screens::BoardScreen& board, int pips) {
    return board.faces_[static_cast<std::size_t>(pips - 1)];
  }
  // Runs after every die face the game shows, inside the engine's handler.
  static void onFaceShown(screens::BoardScreen& board, std::function<void(int)> hook) {
    board.faceShown_ = std::move(hook);
  }
};

inline Game& gameOf(screens::BoardScreen& board) {
  return ScreenInsides::game(board);
}
// The game's state, writable, to set up a position.
inline GameState& stateOf(screens::BoardScreen& board) {
  return GameAccess::state(ScreenInsides::game(board));
}
inline ScreenPort& portOf(screens::BoardScreen& board) {
  return ScreenInsides::port(board);
}
// The QTimer behind a board timer: active only while the timer runs and has work (not parked).
inline QTimer& timerOf(const screens::BoardScreen& board, Timer t) {
  return ScreenInsides::timer(board, t);
}
// Whether a board timer runs as far as the game's rules go (parked or not).
inline bool runningOf(screens::BoardScreen& board, Timer t) {
  return ScreenInsides::port(board).timerRunning(t);
}
// The one timer of the intro (Timer1), the title screen and the player-count screen (blink).
inline QTimer& timerOf(screens::IntroScreen& screen) {
  return ScreenInsides::timer(screen);
}
inline QTimer& timerOf(screens::TitleScreen& screen) {
  return ScreenInsides::timer(screen);
}
inline QTimer& timerOf(screens::PlayerCountScreen& screen) {
  return ScreenInsides::timer(screen);
}
inline QLabel* pieceOf(const screens::BoardScreen& board, Piece p) {
  return ScreenInsides::piece(board, p);
}
// Where a square's anchor stands in the board's client area, at the scale the scene is shown at.
inline QRect anchorRectOf(const screens::BoardScreen& board, int square) {
  const geometry::Point at = geometry::anchorOf(square);
  return board.scale().rect(
      screens::twipsRect(at.left, at.top, geometry::kAnchorWidth, geometry::kAnchorHeight));
}
inline QLabel* faceOf(const screens::BoardScreen& board, int pips) {
  return ScreenInsides::face(board, pips);
}

}  // namespace snl::testing
