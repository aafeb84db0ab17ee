// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board, pieces, die, two buttons and the game's eight timers; the engine sees only its Port.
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

  // The die, and while a box about a piece is open, the piece and the squares of its move.
  [[nodiscard]] std::vector<QRect> keptClearOfBoxes() const override;

 private:
  class Port final : public ScreenPort {
   public:
    explicit Port(BoardScreen& screen) : screen_(screen) {}
    void showMessage(std::string_view text, std::string_view title,
                     const BoxSubject& about) override;
    void turnPassed(Colour colour) override;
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
  friend struct testing::ScreenInsides;

  // What a screen reader hears (board_accessibility.cpp).
  void setUpAccessibility(QLabel* board);
  void buttonsChanged(Button button, bool enabled);
  void keepFocusOnAButton();
  void pieceMoved(Piece p, int square);
  // After a ladder, snake or overshoot box: told even if back where drawn (a 3 from 70, 73 to 70).
  void moveTold(Piece p, int square);
  void describeTurn();

  [[nodiscard]] QTimer& timer(Timer t) const { return *timers_[static_cast<std::size_t>(t)]; }
  // From the board geometry's anchors, which are not widgets.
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
  // What the open boxes tell, innermost last (a box opens while another waits).
  std::vector<BoxSubject> openBoxes_;
  Colour turn_ = Colour::none;
  QElapsedTimer clock_;
  std::function<void(int)> faceShown_;  // the tests' slow screen
  Port port_{*this};
  std::unique_ptr<Game> game_;
  std::array<int, 4> describedSquares_{};  // 0: at the start
  QString lastMove_;
};

}  // namespace snl::screens
