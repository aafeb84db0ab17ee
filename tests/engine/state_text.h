// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's fields by their names, as text: what the tests compare and print. Numbers read back
// as plain digits, colours as their stored texts, and `pl` not yet written as the empty text.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game_state.h"

namespace snl::testing {

// The names of every field, in the order of the game's field table.
inline std::span<const std::string_view> fieldNames() {
  static constexpr std::array<std::string_view, 17> kNames{
      "pl",       "phase",    "selected",  "redplace", "blueplace", "yelplace",
      "greplace", "redstart", "bluestart", "yelstart", "grestart",  "fir",
      "sec",      "thi",      "fort",      "scnds",    "dice"};
  return kNames;
}

// The text of the field called `name` (`pl`, `redplace`, `fir` ...) exactly as the game stores
// it, or nullopt for no field.
inline std::optional<std::string> fieldText(const GameState& s, std::string_view name) {
  const auto digits = [](int value) { return std::to_string(value); };
  if (name == "pl") return s.pl == 0 ? std::string{} : digits(s.pl);
  if (name == "phase") return digits(s.phase);
  if (name == "selected") return std::string(colourText(s.selected));
  if (name == "fir") return std::string(colourText(s.fir));
  if (name == "sec") return std::string(colourText(s.sec));
  if (name == "thi") return std::string(colourText(s.thi));
  if (name == "fort") return std::string(colourText(s.fort));
  if (name == "scnds") return digits(s.scnds);
  if (name == "dice") return digits(s.dice);
  for (const Seat& seat : seats()) {
    if (name == std::string(seat.stem) + "place") return digits(s.*seat.place);
    if (name == std::string(seat.stem) + "start") return digits(s.*seat.start);
  }
  return std::nullopt;
}

}  // namespace snl::testing
