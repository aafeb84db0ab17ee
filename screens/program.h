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

  // Creates the intro screen: its greeting, then its window.
  void start();
  // The intro's two ways out lead here.
  void showTitle();
  // The title screen's button leads here.
  void showPlayerCount();
  // The player count's first write creates the board screen, hidden, with its timers running.
  BoardScreen& createBoard(int players);

  // Stops the board's timers: once the player chooses to leave, no roll, move or box of the
  // game follows. The title's and the question's blinking go on under the farewell.
  void stopTheGame();
  // Ends the program at once: every timer stops, every window goes, the event loops end, and
  // no handler of any screen acts afterwards.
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
