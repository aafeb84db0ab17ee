// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_state.h"

#include <algorithm>
#include <array>

#include "die.h"
#include "translatable.h"

namespace snl {
namespace {

constexpr std::array<Seat, 4> kSeats{{
    {Colour::red, "red", &GameState::redplace, &GameState::redstart, Piece::red, Timer::redMover,
     //: A box as Red's roll begins: OK starts the die rolling. A screen reader says the box's
     //: title, "alert", then this text once.
     SNL_TRANSLATABLE("Game", "Red rolled the die"),
     //: A box when Red's piece reaches square 100, before the closing box. A screen reader says the
     //: box's title, "alert", then this text once.
     SNL_TRANSLATABLE("Game", "Yeah!Red has won this game!Congratulations!")},
    {Colour::blue, "blue", &GameState::blueplace, &GameState::bluestart, Piece::blue,
     Timer::blueMover,
     //: A box as Blue's roll begins: OK starts the die rolling. A screen reader says the box's
     //: title, "alert", then this text once.
     SNL_TRANSLATABLE("Game", "Blue rolled the die"),
     //: A box when Blue's piece reaches square 100, before the closing box. A screen reader says
     //: the box's title, "alert", then this text once.
     SNL_TRANSLATABLE("Game", "Yeah!Blue has won this game!Congratulations!")},
    {Colour::yellow, "yellow", &GameState::yelplace, &GameState::yelstart, Piece::yellow,
     Timer::yellowMover,
     //: A box as Yellow's roll begins: OK starts the die rolling. A screen reader says the box's
     //: title, "alert", then this text once.
     SNL_TRANSLATABLE("Game", "Yellow rolled the die"),
     //: A box when Yellow's piece reaches square 100, before the closing box. A screen reader says
     //: the box's title, "alert", then this text once.
     SNL_TRANSLATABLE("Game", "Yeah!Yellow has won this game!Congratulations!")},
    {Colour::green, "green", &GameState::greplace, &GameState::grestart, Piece::green,
     Timer::greenMover,
     //: A box as Green's roll begins: OK starts the die rolling. A screen reader says the box's
     //: title, "alert", then this text once.
     SNL_TRANSLATABLE("Game", "Green rolled the die"),
     //: A box when Green's piece reaches square 100, before the closing box. A screen reader says
     //: the box's title, "alert", then this text once.
     SNL_TRANSLATABLE("Game", "Yeah!Green has won this game!Congratulations!")},
}};

static_assert([] {
  for (std::size_t i = 0; i < kSeats.size(); ++i) {
    if (kSeats[i].mover != static_cast<Timer>(i)) return false;
  }
  return true;
}());

std::string digits(int value) {
  return std::to_string(value);
}

}  // namespace

std::span<const Seat, 4> seats() {
  return kSeats;
}

const Seat* seatOf(Colour colour) {
  const auto* seat = std::find_if(kSeats.begin(), kSeats.end(),
                                  [colour](const Seat& s) { return s.colour == colour; });
  return seat == kSeats.end() ? nullptr : seat;
}

std::string_view colourText(Colour colour) {
  const Seat* seat = seatOf(colour);
  return seat == nullptr ? std::string_view{} : seat->text;
}

Colour colourFromText(std::string_view text) {
  const auto* seat =
      std::find_if(kSeats.begin(), kSeats.end(), [text](const Seat& s) { return s.text == text; });
  return seat == kSeats.end() ? Colour::none : seat->colour;
}

bool GameState::seated(Colour colour) const {
  const Seat* seat = seatOf(colour);
  return seat != nullptr && players >= 2 && players <= 4 && seat - kSeats.data() < players;
}

std::optional<std::string> brokenInvariant(const GameState& s) {
  if (s.dice < 1 || s.dice > 6) return "dice is " + digits(s.dice);
  if (s.phase < 0 || s.phase > 2) return "phase is " + digits(s.phase);
  if (s.framesShown < 0 || s.framesShown > kRollFrames) return "scnds is " + digits(s.framesShown);
  if (s.players != 0 && (s.players < 2 || s.players > 4)) return "pl is " + digits(s.players);

  for (const Seat& seat : kSeats) {
    const int place = s.*seat.place;
    const int start = s.*seat.start;
    const std::string name(seat.text);
    if (place < 0 || place > 105) return name + " place is " + digits(place);
    if (start < 0 || start > 6) return name + " start is " + digits(start);
    if (!s.seated(seat.colour) && (place != 0 || start != 0)) {
      return name + " is not seated but has place " + digits(place) + ", start " + digits(start);
    }
  }

  if (s.phase == 0 && s.selected != Colour::none) return "a colour is on turn before the start";
  if (s.phase == 1) {
    if (!s.seated(s.selected)) return "contest roll is due from an unseated colour";
    for (const Seat* seat = kSeats.data(); seat->colour != s.selected; ++seat) {
      if (s.*seat->start == 0) return std::string(seat->text) + " has not rolled in the contest";
    }
  }

  const auto order = s.order();
  const auto used = static_cast<std::size_t>(s.players >= 2 && s.players <= 4 ? s.players : 0);
  for (std::size_t i = used; i < order.size(); ++i) {
    if (order[i] != Colour::none) return "an unused order field is written";
  }
  const bool decided = used > 0 && order[0] != Colour::none;
  if (decided) {
    for (std::size_t i = 0; i < used; ++i) {
      if (!s.seated(order[i])) return "the order holds a colour that is not seated";
      if (std::count(order.begin(), order.end(), order[i]) != 1) return "a colour plays twice";
    }
    if (s.phase != 2) return "an order is decided but phase is " + digits(s.phase);
    if (std::find(order.begin(), order.end(), s.selected) == order.end()) {
      return "the colour on turn is not in the order of play";
    }
  } else if (s.phase == 2 && used > 0 && s.selected != kSeats[used - 1].colour) {
    return "phase 2 before the decision, but the last seat is not on turn";
  }
  return std::nullopt;
}

}  // namespace snl
