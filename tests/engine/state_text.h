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
#include "rules_names.h"

namespace snl::testing {

// The names of every field, in the rules' order.
inline std::span<const std::string_view> fieldNames() {
  static const auto kNames = [] {
    std::array<std::string_view, kFields.size()> names{};
    for (std::size_t i = 0; i < kFields.size(); ++i) names[i] = kFields[i].name;
    return names;
  }();
  return kNames;
}

// The text of the field called `name` (`pl`, `redplace`, `fir` ...) exactly as the game stores
// it, or nullopt for no field.
inline std::optional<std::string> fieldText(const GameState& s, std::string_view name) {
  for (const Field& field : kFields) {
    if (field.name != name) continue;
    if (field.colour != nullptr) return std::string(colourText(s.*field.colour));
    const int value = s.*field.number;
    if (field.number == &GameState::players && value == 0) return std::string{};
    return std::to_string(value);
  }
  return std::nullopt;
}

}  // namespace snl::testing
