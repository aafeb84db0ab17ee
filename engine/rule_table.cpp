// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rule_table.h"

#include <algorithm>
#include <array>

namespace snl {
namespace {

// Maps a place to its effect on the piece standing there. `lookup` tries the table of special
// squares first, then counts the rest of 1 to 99 as plain. Overshoot rows mirror the place about
// 100: 103 is 3 past, so it goes to 97.
constexpr auto kEntries = std::to_array<RuleEntry>({
    {14, 31, Square::ladder},
    {20, 39, Square::ladder},
    {37, 45, Square::ladder},
    {38, 3, Square::snake},
    {55, 49, Square::snake},
    {65, 62, Square::snake},
    {67, 86, Square::ladder},
    {73, 70, Square::snake},
    {89, 91, Square::ladder},
    {97, 82, Square::snake},
    {100, 100, Square::goal},
    {101, 99, Square::overshoot},
    {102, 98, Square::overshoot},
    {103, 97, Square::overshoot},
    {104, 96, Square::overshoot},
    {105, 95, Square::overshoot},
});

// The goal gets an empty text here; `moverTick` takes the winner's from the seat.
std::string_view messageFor(Square kind) {
  switch (kind) {
    case Square::ladder:
      return kLadderMessage;
    case Square::snake:
      return kSnakeMessage;
    case Square::overshoot:
      return kOvershootMessage;
    default:
      return {};
  }
}

}  // namespace

std::span<const RuleEntry> ruleEntries() {
  return kEntries;
}

Effect lookup(int place) {
  const auto* entry = std::find_if(kEntries.begin(), kEntries.end(),
                                   [place](const RuleEntry& e) { return e.from == place; });
  if (entry != kEntries.end()) return {entry->kind, entry->to, messageFor(entry->kind)};
  if (place >= 1 && place <= 99) return {Square::plain, place, {}};
  // Place 0, a piece that has not entered the board, ends here as `Square::none`, and its mover
  // leaves it alone.
  return {};
}

}  // namespace snl
