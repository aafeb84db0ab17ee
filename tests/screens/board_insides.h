// The tests' look inside a board screen, kept out of its interface: its game, its timers, its
// pieces and anchors, and the port through which the engine drives it.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "board_screen.h"
#include "game_access.h"

namespace snl::testing {

struct BoardInsides {
  static Game& game(screens::BoardScreen& board) { return *board.game_; }
  static ScreenPort& port(screens::BoardScreen& board) { return board.port_; }
  static QTimer& timer(const screens::BoardScreen& board, Timer t) { return board.timer(t); }
  static QLabel* piece(const screens::BoardScreen& board, Piece p) { return board.piece(p); }
  static QPushButton* anchorButton(const screens::BoardScreen& board, int square) {
    return board.anchors_[static_cast<std::size_t>(square - 1)];
  }
};

inline Game& gameOf(screens::BoardScreen& board) {
  return BoardInsides::game(board);
}
// The game's state, writable, to set up a position.
inline GameState& stateOf(screens::BoardScreen& board) {
  return GameAccess::state(BoardInsides::game(board));
}
inline ScreenPort& portOf(screens::BoardScreen& board) {
  return BoardInsides::port(board);
}
inline QTimer& timerOf(const screens::BoardScreen& board, Timer t) {
  return BoardInsides::timer(board, t);
}
inline QLabel* pieceOf(const screens::BoardScreen& board, Piece p) {
  return BoardInsides::piece(board, p);
}
inline QPushButton* anchorButtonOf(const screens::BoardScreen& board, int square) {
  return BoardInsides::anchorButton(board, square);
}

}  // namespace snl::testing
