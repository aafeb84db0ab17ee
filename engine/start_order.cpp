// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_order.h"

#include "game.h"

namespace snl {

// Turns the contest's rolls into an order of play, or calls for another contest on a tie. Rolls of
// 3, 6 and 2 from red, blue and yellow give blue, red, yellow, none. The tick copies that order
// into the state and gives the turn to its first colour.
std::optional<std::array<Colour, 4>> rankStartOrder(int players, const std::array<int, 4>& rolls) {
  const auto count = static_cast<std::size_t>(players);
  std::array<Colour, 4> order{};
  for (std::size_t i = 0; i < count; ++i) {
    // A colour's place in the order is the number of colours that rolled higher.
    std::size_t higher = 0;
    for (std::size_t j = 0; j < count; ++j) {
      // Equal rolls would claim the same slot in `order`, so a tie between low rolls also voids
      // the contest.
      if (j != i && rolls[j] == rolls[i]) return std::nullopt;
      if (rolls[j] > rolls[i]) ++higher;
    }
    order[higher] = seats()[i].colour;
  }
  return order;
}

void Game::startOrderTick() {
  TickScope scope(*this, Timer::startOrderCheck);
  if (!scope) return;
  if (state_.players >= 2 && state_.players <= 4) {
    std::array<int, 4> rolls{};
    for (std::size_t i = 0; i < rolls.size(); ++i) rolls[i] = state_.*seats()[i].start;
    if (const auto order = rankStartOrder(state_.players, rolls)) {
      state_.first = (*order)[0];
      state_.second = (*order)[1];
      if (state_.players >= 3) state_.third = (*order)[2];
      if (state_.players >= 4) state_.fourth = (*order)[3];
      state_.selected = state_.first;
    } else {
      // Back in phase 1, `afterRoll` stores the next rolls as contest rolls, overwriting the tied
      // ones.
      state_.phase = 1;
      if (!message(kTieMessage, {.kind = BoxKind::tie})) return;
      state_.selected = Colour::red;
    }
  }
  stop(Timer::startOrderCheck);
  passTurn(state_.selected);
}

}  // namespace snl
