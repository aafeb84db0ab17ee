// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fake_board.h"

#include "die.h"
#include "rules_names.h"

namespace snl::testing {

// Turns the engine's calls into records a test can read back, and drives a game through whole
// rolls and contests by calling its handlers directly. The board stores a message or die face
// before it runs the test's callback, so the callback already finds it recorded. The timers
// running from the start are set here without a log entry, so a new board's log begins empty.
FakeBoard::FakeBoard() {
  for (Timer t : kTimersFromTheStart) running_[index(t)] = true;
}

std::string FakeBoard::name(Timer timer) {
  return std::string(timerName(timer));
}

std::string FakeBoard::name(Piece p) {
  return std::string(pieceName(p));
}

void FakeBoard::showMessage(std::string_view text, std::string_view title,
                            const BoxSubject& about) {
  const std::string message(text);
  note("msg:" + message);
  messages.push_back(message);
  titles.emplace_back(title);
  subjects.push_back(about);
  if (onMessage) onMessage(message);
}

void FakeBoard::setEnabled(Button button, bool on) {
  enabled[static_cast<std::size_t>(button)] = on;
  note(std::string(on ? "enable:" : "disable:") + std::string(buttonName(button)));
}

void FakeBoard::showDieFace(int pips) {
  face = pips;
  note("face:" + std::to_string(pips));
  if (onFace) onFace(pips);
}

void FakeBoard::showPiece(Piece p, int on) {
  square[index(p)] = on;
  squaresShown.insert(on);
  note("place:" + name(p) + "@" + std::to_string(on));
}

void FakeBoard::hidePiece(Piece p) {
  visible[index(p)] = false;
  note("hide:" + name(p));
}

void FakeBoard::endProgram() {
  ++endCalls;
  note("end");
}

void Table::counterTo(int value) {
  // Gives up after six ticks, so a value the counter never shows ends the loop quietly instead of
  // hanging.
  for (int i = 0; i < 6 && game.state().dice != value; ++i) game.dieCounterTick();
}

void Table::roll(int value) {
  game.rollClick();
  for (int frame = 1; frame <= kRollFrames; ++frame) {
    // Set only before the last frame, so the earlier frames cannot change the value the roll ends
    // on.
    if (frame == kRollFrames) counterTo(value);
    game.rollFrameTick();
  }
}

void Table::contest(const std::vector<int>& rolls) {
  for (int value : rolls) roll(value);
  game.startOrderTick();
}

void Table::tickAll() {
  for (int t = 0; t < kTimerCount; ++t) game.tick(static_cast<Timer>(t));
}

}  // namespace snl::testing
