// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "die.h"

#include <algorithm>

#include "game.h"
#include "screen_port.h"
#include "translatable.h"

namespace snl {

std::string endOfRollMessage(int value) {
  // One whole text per value, so that each can be translated as a sentence.
  static constexpr const char* kMessages[kFaces] = {
      //: A box at the end of a roll: the die shows 1, and in the race the piece on turn moves
      //: 1 on. A screen reader says the box's title, "alert", then this text once.
      SNL_TRANSLATABLE("Game", "You got a 1"),
      //: A box at the end of a roll: the die shows 2, and in the race the piece on turn moves
      //: 2 on. A screen reader says the box's title, "alert", then this text once.
      SNL_TRANSLATABLE("Game", "You got a 2"),
      //: A box at the end of a roll: the die shows 3, and in the race the piece on turn moves
      //: 3 on. A screen reader says the box's title, "alert", then this text once.
      SNL_TRANSLATABLE("Game", "You got a 3"),
      //: A box at the end of a roll: the die shows 4, and in the race the piece on turn moves
      //: 4 on. A screen reader says the box's title, "alert", then this text once.
      SNL_TRANSLATABLE("Game", "You got a 4"),
      //: A box at the end of a roll: the die shows 5, and in the race the piece on turn moves
      //: 5 on. A screen reader says the box's title, "alert", then this text once.
      SNL_TRANSLATABLE("Game", "You got a 5"),
      //: A box at the end of a roll: the die shows 6, and in the race the piece on turn moves
      //: 6 on. A screen reader says the box's title, "alert", then this text once.
      SNL_TRANSLATABLE("Game", "You got a 6")};
  return value >= 1 && value <= kFaces ? kMessages[value - 1] : std::string();
}

void Game::dieCounterTick() {
  TickScope scope(*this, Timer::dieCounter);
  if (!scope) return;
  syncCounter();
  state_.dice = nextDieValue(state_.dice);
}

void Game::rollClick() {
  // No roll before the order is decided (the race needs its `selected`) or while a move is due.
  if (!clickable(Button::roll) || decisionPending() || moveUnresolved()) return;
  eventBegins();
  if (const Seat* seat = seatOf(state_.selected)) {
    if (!message(seat->rolledMessage, {.kind = BoxKind::rollStart})) return;
  }
  // The frames count from the moment the roll begins, before the button is drawn disabled.
  start(Timer::rollFrames);
  enable(Button::roll, false);
}

void Game::rollFrameTick() {
  TickScope scope(*this, Timer::rollFrames);
  if (!scope) return;
  // A late frame shows its due time's face: the value depends only on when the roll began.
  eventTime_ =
      std::min(eventTime_, rollStartedAt_ + std::int64_t{state_.framesShown + 1} * kRollFrameMs);
  syncCounter();
  port_.showDieFace(state_.dice);
  ++state_.framesShown;
  if (state_.framesShown < kRollFrames) return;

  state_.framesShown = 0;
  stop(Timer::dieCounter);
  if (!message(endOfRollMessage(state_.dice), {.kind = BoxKind::rollValue})) return;
  afterRoll();
  stop(Timer::rollFrames);
  enable(Button::roll, true);
  start(Timer::dieCounter);
}

}  // namespace snl
