// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include <QCoreApplication>

#include "board_screen.h"
#include "intro_screen.h"
#include "player_count_screen.h"
#include "title_screen.h"

namespace snl::screens {

// Owns the four screens and makes each one when control reaches it, from start() to createBoard().
// Title, player count and board are made once and kept, so repeated calls make no second one.
// end() sets the flag that the screens' handlers check.
Program::Program() = default;
Program::~Program() = default;

// Null stands for a screen not made yet.
std::array<GameWindow*, 4> Program::windows() const {
  return {intro_.get(), title_.get(), playerCount_.get(), board_.get()};
}

void Program::start() {
  intro_ = std::make_unique<IntroScreen>(*this);
  intro_->begin();
}

void Program::showTitle() {
  if (ended_ || title_) return;
  title_ = std::make_unique<TitleScreen>(*this);
  title_->enter();
}

void Program::showPlayerCount() {
  if (ended_ || playerCount_) return;
  playerCount_ = std::make_unique<PlayerCountScreen>(*this);
  playerCount_->enter();
}

// `players` counts only in the first call; later ones return the same board unchanged.
BoardScreen& Program::createBoard(int players) {
  if (!board_) board_ = std::make_unique<BoardScreen>(*this, players);
  return *board_;
}

void Program::stopTheGame() {
  if (board_) board_->stopTimers();
}

void Program::end() {
  if (ended_) return;
  // Set before anything is hidden, so code that runs during the shutdown already sees it.
  ended_ = true;
  for (GameWindow* window : windows()) {
    if (window != nullptr) {
      window->stopTimers();
      window->hide();
    }
  }
  emit finished();
  // Also ends nested loops (an open box's); handlers that resume find the program ended.
  QCoreApplication::exit(0);
}

}  // namespace snl::screens
