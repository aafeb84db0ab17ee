// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "piece_movers.h"

#include "game.h"
#include "rule_table.h"

namespace snl {

// Carries out the rule for the square a roll has reached, and hides the pieces of colours nobody
// plays. A mover's tick looks its seat's place up in the rule table, shows the boxes the rule
// calls for, then updates the place and the screen. Only ladders, snakes and overshoots rewrite
// the place.
void Game::moverTick(Colour colour) {
  const Seat* seat = seatOf(colour);
  if (seat == nullptr) return;
  TickScope scope(*this, seat->mover);
  if (!scope) return;

  int& place = state_.*seat->place;
  const Effect effect = lookup(place);
  const auto about = [&](BoxKind kind) {
    return BoxSubject{
        .kind = kind, .aboutAPiece = true, .piece = seat->piece, .from = place, .to = effect.to};
  };
  switch (effect.kind) {
    case Square::none:
      return;
    case Square::plain:
      placeOn(seat->piece, effect.to);
      return;
    case Square::ladder:
    case Square::snake:
      // The message shows while the piece still stands where it was before the roll.
      if (!message(effect.message,
                   about(effect.kind == Square::ladder ? BoxKind::ladder : BoxKind::snake))) {
        return;
      }
      place = effect.to;
      placeOn(seat->piece, effect.to);
      return;
    case Square::goal:
      // Set before the boxes open, so `over()` already holds while they are showing.
      won_ = true;
      placeOn(seat->piece, kGoal);
      if (!message(seat->winMessage, about(BoxKind::win))) return;
      if (!message(kClosingMessage, about(BoxKind::closing))) return;
      endProgram();
      return;
    case Square::overshoot:
      // 101 and 102 show the box before the piece goes back; 103 to 105 send it back first.
      if (place <= 102) {
        if (!message(effect.message, about(BoxKind::overshoot))) return;
        placeOn(seat->piece, effect.to);
        place = effect.to;
      } else {
        // Built before `place` changes, because `about` reads it by reference: from 105, `from`
        // would otherwise be 95.
        const BoxSubject overshot = about(BoxKind::overshoot);
        placeOn(seat->piece, effect.to);
        place = effect.to;
        message(effect.message, overshot);
      }
      return;
  }
}

void Game::absentHiderTick() {
  TickScope scope(*this, Timer::absentHider);
  if (!scope) return;
  // Seats fill in the order red, blue, yellow, green, so two players leave the last two unused.
  if (state_.players == 2) {
    port_.hidePiece(Piece::green);
    port_.hidePiece(Piece::yellow);
  } else if (state_.players == 3) {
    port_.hidePiece(Piece::green);
  }
}

}  // namespace snl
