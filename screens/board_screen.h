// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board screen: the board, the pieces, the die, the two buttons and the eight timers of the
// game. Its port is the engine's view of it: every engine message, timer and picture goes
// through there.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game.h"
#include "game_window.h"
#include "message_box.h"
#include "screen_port.h"

namespace snl::testing {
struct ScreenInsides;
}

namespace snl::screens {

class BoardScreen : public GameWindow, public BoxSurroundings {
  Q_OBJECT

 public:
  BoardScreen(Program& program, int players);
  ~BoardScreen() override;

  void stopTimers() override;

  // What a box of the board leaves whole: the die, and while a piece's mover shows a box (a
  // ladder, a snake, an overshoot, the win), the square the piece stands on and the one it is
  // going to.
  [[nodiscard]] std::vector<QRect> keptClearOfBoxes() const override;

 private:
  // The engine's view of this screen: what the game may ask of it, and nothing more.
  class Port final : public ScreenPort {
   public:
    explicit Port(BoardScreen& screen) : screen_(screen) {}
    void showMessage(std::string_view text, std::string_view title) override;
    void startTimer(Timer timer) override;
    void stopTimer(Timer timer) override;
    [[nodiscard]] bool timerRunning(Timer timer) const override;
    void parkTimer(Timer timer) override;
    void wakeTimer(Timer timer) override;
    [[nodiscard]] std::int64_t now() const override;
    void setEnabled(Button button, bool enabled) override;
    void showDieFace(int pips) override;
    void showPiece(Piece piece, int square) override;
    void hidePiece(Piece piece) override;
    void endProgram() override;

   private:
    BoardScreen& screen_;
  };
  // The tests' look inside (tests/screens/screen_insides.h).
  friend struct testing::ScreenInsides;

  // What a screen reader tells (board_accessibility.cpp): the focus kept on a button that can
  // act, each piece's square, whose turn it is, the last move, and the board's ladders and snakes.
  void setUpAccessibility(QLabel* board);
  void buttonsChanged(Button button, bool enabled);
  void keepFocusOnAButton();
  void pieceMoved(Piece p, int square);
  void messageShown();
  void describeTurn();

  [[nodiscard]] QTimer& timer(Timer t) const { return *timers_[static_cast<std::size_t>(t)]; }
  // A square's place in the client area, as large as its anchor and a piece standing on it.
  // The squares' anchors are the board geometry's (anchorOf, anchorName), not widgets.
  [[nodiscard]] QRect squareOnScreen(int square) const;
  [[nodiscard]] QLabel* piece(Piece p) const { return pieces_[static_cast<std::size_t>(p)]; }
  // A timer's QTimer is active only while the timer runs and is not parked.
  void applyTimer(Timer t, bool restart);

  std::array<QLabel*, 4> pieces_{};
  std::array<QLabel*, 6> faces_{};
  QPushButton* beg_ = nullptr;
  QPushButton* roll_ = nullptr;
  QLabel* pl_ = nullptr;
  std::array<std::unique_ptr<QTimer>, kTimerCount> timers_;
  std::array<bool, kTimerCount> running_{};
  std::array<bool, kTimerCount> parked_{};
  // The timers whose handlers run now, the innermost last: a box opened by a tick belongs to it.
  std::vector<Timer> ticking_;
  QElapsedTimer clock_;
  // Runs after a die face is shown: the tests' slow screen.
  std::function<void(int)> faceShown_;
  Port port_{*this};
  std::unique_ptr<Game> game_;
  // The square each piece's description names (0: at the start), and the last move told.
  std::array<int, 4> describedSquares_{};
  // A piece whose ladder, snake or overshoot is shown: its move is told even onto its own square.
  std::array<bool, 4> retell_{};
  QString lastMove_;
};

}  // namespace snl::screens
