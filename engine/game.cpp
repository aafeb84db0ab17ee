// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include <algorithm>

#include "die.h"
#include "rule_table.h"

namespace snl {
namespace {

bool settled(int place) {
  const Square kind = lookup(place).kind;
  return kind == Square::none || kind == Square::plain;
}

// The movers are the first four timers, in seat order (checked beside the seat table).
const Seat* moverSeat(Timer timer) {
  const auto i = static_cast<std::size_t>(timer);
  return i < seats().size() ? &seats()[i] : nullptr;
}

}  // namespace

// The board starts the die counter right after this: it counts from here. Movers and counter park.
Game::Game(ScreenPort& port, int players)
    : port_(port), eventTime_(port.now()), counterSince_(eventTime_) {
  state_.players = players;
  rescheduleAll();
}

Game::TickScope::TickScope(Game& game, Timer timer)
    : game_(game),
      timer_(timer),
      entered_(!game.ended_ && !game.won_ && !game.busy_[index(timer)] &&
               game.port_.timerRunning(timer)) {
  if (!entered_) return;
  game_.busy_[index(timer_)] = true;
  game_.eventBegins();
}

Game::TickScope::~TickScope() {
  if (!entered_) return;
  game_.busy_[index(timer_)] = false;
  // Only a rule still to apply gives a mover more work (103 lands on 97, a snake's head).
  if (const Seat* seat = moverSeat(timer_)) {
    game_.moverDue_[index(seat->piece)] = !settled(game_.state_.*seat->place);
  }
  if (timer_ == Timer::absentHider) game_.absentHiderDue_ = false;
  game_.reschedule(timer_);
}

bool Game::hasWork(Timer timer) const {
  if (busy_[index(timer)]) return false;
  switch (timer) {
    case Timer::dieCounter:
      return false;  // the clock counts for it
    case Timer::absentHider:
      return absentHiderDue_;
    case Timer::startOrderCheck:
    case Timer::rollFrames:
      return true;  // they run only while they have work
    case Timer::redMover:
    case Timer::blueMover:
    case Timer::yellowMover:
    case Timer::greenMover:
      return moverDue_[index(moverSeat(timer)->piece)];
  }
  return true;
}

void Game::reschedule(Timer timer) {
  if (ended_) return;
  const bool park = !hasWork(timer);
  if (park == parked_[index(timer)]) return;
  parked_[index(timer)] = park;
  if (park) {
    port_.parkTimer(timer);
  } else {
    port_.wakeTimer(timer);
  }
}

void Game::rescheduleAll() {
  for (int t = 0; t < kTimerCount; ++t) reschedule(static_cast<Timer>(t));
}

void Game::placeChanged(const Seat& seat) {
  moverDue_[index(seat.piece)] = true;
  reschedule(seat.mover);
}

void Game::lookAgain() {
  moverDue_.fill(true);
  absentHiderDue_ = true;
  rescheduleAll();
}

int Game::counter() const {
  if (ended_ || !port_.timerRunning(Timer::dieCounter)) return state_.dice;
  return advanceDie(state_.dice, port_.now() - counterSince_);
}

void Game::eventBegins() {
  eventTime_ = port_.now();
}

void Game::syncCounter() {
  if (ended_ || !port_.timerRunning(Timer::dieCounter) || eventTime_ < counterSince_) return;
  state_.dice = advanceDie(state_.dice, eventTime_ - counterSince_);
  counterSince_ = eventTime_;
}

bool Game::clickable(Button button) const {
  return !ended_ && !won_ && openMessages_ == 0 && enabled_[index(button)];
}

bool Game::decisionPending() const {
  return !ended_ && state_.phase == 2 && port_.timerRunning(Timer::startOrderCheck);
}

bool Game::moveUnresolved() const {
  return std::any_of(seats().begin(), seats().end(),
                     [this](const Seat& seat) { return !settled(state_.*seat.place); });
}

void Game::tick(Timer timer) {
  switch (timer) {
    case Timer::redMover:
      return moverTick(Colour::red);
    case Timer::blueMover:
      return moverTick(Colour::blue);
    case Timer::yellowMover:
      return moverTick(Colour::yellow);
    case Timer::greenMover:
      return moverTick(Colour::green);
    case Timer::startOrderCheck:
      return startOrderTick();
    case Timer::rollFrames:
      return rollFrameTick();
    case Timer::dieCounter:
      return dieCounterTick();
    case Timer::absentHider:
      return absentHiderTick();
  }
}

void Game::click(Button button) {
  if (button == Button::letsStart) {
    letsStartClick();
  } else {
    rollClick();
  }
}

bool Game::message(std::string_view text, const BoxSubject& about) {
  if (ended_) return false;
  ++openMessages_;
  // The handlers that wait on this box drop their timers' ticks until it closes.
  rescheduleAll();
  port_.showMessage(text, kBoxTitle, about);
  eventBegins();
  --openMessages_;
  return !ended_;
}

void Game::passTurn(Colour colour) {
  if (colour != Colour::none) state_.selected = colour;
  if (!ended_) port_.turnPassed(colour);
}

void Game::start(Timer timer) {
  if (ended_) return;
  const bool counter = timer == Timer::dieCounter;
  if (counter) syncCounter();
  if (timer == Timer::rollFrames) rollStartedAt_ = eventTime_;
  port_.startTimer(timer);
  if (counter) counterSince_ = eventTime_;  // the counter counts on from the event's time
}

void Game::stop(Timer timer) {
  if (ended_) return;
  if (timer == Timer::dieCounter) syncCounter();  // the counter stops at its value now
  port_.stopTimer(timer);
}

void Game::enable(Button button, bool on) {
  if (ended_) return;
  enabled_[index(button)] = on;
  port_.setEnabled(button, on);
}

void Game::placeOn(Piece piece, int square) {
  if (ended_) return;
  port_.showPiece(piece, square);
  absentHiderDue_ = true;
  reschedule(Timer::absentHider);
}

void Game::endProgram() {
  if (ended_) return;
  ended_ = true;
  port_.endProgram();
}

}  // namespace snl
