// The board screen: the board, the pieces, the die, the two buttons and the eight timers of the
// game. It is the engine's board: every engine message, timer and picture goes through here.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <memory>

#include "board.h"
#include "game.h"
#include "game_window.h"

namespace snl::screens {

inline constexpr const char* kProgramTitle = "Snakes And Ladders";

class BoardScreen : public GameWindow, public Board {
  Q_OBJECT

 public:
  BoardScreen(Program& program, int players);
  ~BoardScreen() override;

  void stopTimers() override;

  // Board
  void showMessage(std::string_view text) override;
  void startTimer(Timer timer) override;
  void stopTimer(Timer timer) override;
  [[nodiscard]] bool timerRunning(Timer timer) const override;
  void setEnabled(Button button, bool enabled) override;
  void showDieFace(int pips) override;
  [[nodiscard]] Point anchor(int square) const override;
  void placePiece(Piece piece, Point where) override;
  void hidePiece(Piece piece) override;
  void endProgram() override;

  [[nodiscard]] const Game& game() const { return *game_; }
  Game& game() { return *game_; }
  [[nodiscard]] QTimer& timer(Timer t) { return *timers_[static_cast<std::size_t>(t)]; }
  [[nodiscard]] QLabel* piece(Piece p) const { return pieces_[static_cast<std::size_t>(p)]; }
  [[nodiscard]] QPushButton* anchorButton(int square) const {
    return anchors_[static_cast<std::size_t>(square - 1)];
  }

 private:
  std::array<QLabel*, 4> pieces_{};
  std::array<QLabel*, 6> faces_{};
  std::array<QPushButton*, 100> anchors_{};
  QPushButton* beg_ = nullptr;
  QPushButton* roll_ = nullptr;
  QLabel* pl_ = nullptr;
  std::array<std::unique_ptr<QTimer>, kTimerCount> timers_;
  std::unique_ptr<Game> game_;
};

}  // namespace snl::screens
