// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's way through its screens, from the intro to the board, and its one way out.
#pragma once

#include <QObject>
#include <array>
#include <memory>

namespace snl::screens {

class IntroScreen;
class TitleScreen;
class PlayerCountScreen;
class BoardScreen;
class GameWindow;

class Program : public QObject {
  Q_OBJECT

 public:
  Program();
  ~Program() override;

  void start();
  void showTitle();
  void showPlayerCount();
  // Hidden, with its timers running: the player count's first write creates it.
  BoardScreen& createBoard(int players);

  // No roll, move or box follows once the player leaves; the blinking goes on under the farewell.
  void stopTheGame();
  // At once: no handler of any screen acts afterwards.
  void end();
  [[nodiscard]] bool ended() const { return ended_; }

  [[nodiscard]] IntroScreen* intro() const { return intro_.get(); }
  [[nodiscard]] TitleScreen* title() const { return title_.get(); }
  [[nodiscard]] PlayerCountScreen* playerCount() const { return playerCount_.get(); }
  [[nodiscard]] BoardScreen* board() const { return board_.get(); }

 signals:
  void finished();

 private:
  [[nodiscard]] std::array<GameWindow*, 4> windows() const;

  std::unique_ptr<IntroScreen> intro_;
  std::unique_ptr<TitleScreen> title_;
  std::unique_ptr<PlayerCountScreen> playerCount_;
  std::unique_ptr<BoardScreen> board_;
  bool ended_ = false;
};

}  // namespace snl::screens
