// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include <algorithm>

#include "rule_table.h"

namespace snl {

Game::Game(ScreenPort& port, int players) : port_(port) {
  state_.pl = players;
}

Game::TickScope::TickScope(Game& game, Timer timer)
    : game_(game),
      timer_(timer),
      entered_(!game.ended_ && !game.won_ && !game.busy_[index(timer)] &&
               game.port_.timerRunning(timer)) {
  if (entered_) game_.busy_[index(timer_)] = true;
}

Game::TickScope::~TickScope() {
  if (entered_) game_.busy_[index(timer_)] = false;
}

bool Game::clickable(Button button) const {
  return !ended_ && !won_ && openMessages_ == 0 && enabled_[index(button)];
}

bool Game::decisionPending() const {
  return !ended_ && state_.phase == 2 && port_.timerRunning(Timer::timcheck);
}

bool Game::moveUnresolved() const {
  return std::any_of(seats().begin(), seats().end(), [this](const Seat& seat) {
    const Square kind = lookup(state_.*seat.place).kind;
    return kind != Square::none && kind != Square::plain;
  });
}

void Game::tick(Timer timer) {
  switch (timer) {
    case Timer::redm:
      return moverTick(Colour::red);
    case Timer::bluem:
      return moverTick(Colour::blue);
    case Timer::yelm:
      return moverTick(Colour::yellow);
    case Timer::grem:
      return moverTick(Colour::green);
    case Timer::timcheck:
      return timcheckTick();
    case Timer::rollit:
      return rollitTick();
    case Timer::timer2:
      return timer2Tick();
    case Timer::timstr:
      return timstrTick();
  }
}

void Game::click(Button button) {
  if (button == Button::beg) {
    begClick();
  } else {
    rollClick();
  }
}

bool Game::message(std::string_view text) {
  if (ended_) return false;
  ++openMessages_;
  port_.showMessage(text);
  --openMessages_;
  return !ended_;
}

void Game::start(Timer timer) {
  if (!ended_) port_.startTimer(timer);
}

void Game::stop(Timer timer) {
  if (!ended_) port_.stopTimer(timer);
}

void Game::enable(Button button, bool on) {
  if (ended_) return;
  enabled_[index(button)] = on;
  port_.setEnabled(button, on);
}

void Game::placeOn(Piece piece, int square) {
  if (!ended_) port_.placePiece(piece, port_.anchor(square));
}

void Game::endProgram() {
  if (ended_) return;
  ended_ = true;
  port_.endProgram();
}

}  // namespace snl
