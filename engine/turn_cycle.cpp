// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "turn_cycle.h"

#include "game.h"

namespace snl {

// Moves the turn from roll to roll, first through the contest and then through the race.
// `letsStartClick` opens phase 1, where `afterRoll` records one roll per seat; after the last it
// starts the order check. In phase 2 rolls add to places and `nextInOrder` picks who follows.
Colour nextInOrder(const GameState& state, Colour current) {
  const auto order = state.order();
  for (int i = 0; i + 1 < state.players; ++i) {
    if (order[static_cast<std::size_t>(i)] == current)
      return order[static_cast<std::size_t>(i) + 1];
  }
  // The last colour in the order wraps round to the first.
  return state.first;
}

void Game::letsStartClick() {
  if (!clickable(Button::letsStart)) return;
  eventBegins();
  state_.phase = 1;
  if (!message(kStartMessage, {.kind = BoxKind::contestStart})) return;
  passTurn(Colour::red);
  enable(Button::letsStart, false);
  enable(Button::roll, true);
}

void Game::afterRoll() {
  const Seat* seat = seatOf(state_.selected);
  if (seat == nullptr || !state_.seated(seat->colour)) return;

  if (state_.phase == 1) {
    state_.*seat->start = state_.dice;
    // With two players, red gives 1 and blue is next; blue gives 2, which ends the contest.
    const auto next = static_cast<std::size_t>(seat - seats().data()) + 1;
    if (next < static_cast<std::size_t>(state_.players)) {
      passTurn(seats()[next].colour);
    } else {
      state_.phase = 2;
      start(Timer::startOrderCheck);
      passTurn(Colour::none);
    }
  } else if (state_.phase == 2) {
    state_.*seat->place += state_.dice;
    placeChanged(*seat);
    passTurn(nextInOrder(state_, seat->colour));
  }
}

}  // namespace snl
