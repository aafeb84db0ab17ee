// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "screen_port.h"

namespace snl {

struct GameState;

struct Seat {
  Colour colour;
  std::string_view text;  // the stored colour text
  int GameState::*place;
  int GameState::*start;
  Piece piece;
  Timer mover;
  std::string_view rolledMessage;
  std::string_view winMessage;
};

// Seats in seat order; the first `players` of them are seated.
std::span<const Seat, 4> seats();
const Seat* seatOf(Colour colour);

std::string_view colourText(Colour colour);
Colour colourFromText(std::string_view text);

struct GameState {
  int players = 0;  // 0 is the empty text: not written yet
  int phase = 0;
  Colour selected = Colour::none;
  int redplace = 0;
  int blueplace = 0;
  int yelplace = 0;
  int greplace = 0;
  int redstart = 0;
  int bluestart = 0;
  int yelstart = 0;
  int grestart = 0;
  Colour first = Colour::none;
  Colour second = Colour::none;
  Colour third = Colour::none;
  Colour fourth = Colour::none;
  int framesShown = 0;  // frames of the roll shown so far
  int dice = 1;

  [[nodiscard]] std::array<Colour, 4> order() const { return {first, second, third, fourth}; }
  [[nodiscard]] bool seated(Colour colour) const;
};

std::optional<std::string> brokenInvariant(const GameState& state);

}  // namespace snl
