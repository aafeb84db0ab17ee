// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rule_table.h"

#include <array>
#include <cstddef>

namespace snl {
namespace {

constexpr std::array<RuleEntry, 16> kEntries{{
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
}};

// Every place from 0 to 105 and its entry (the index into kEntries), or -1 for none.
constexpr std::array<int, 106> kEntryOf = [] {
  std::array<int, 106> at{};
  at.fill(-1);
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    at[static_cast<std::size_t>(kEntries[i].from)] = static_cast<int>(i);
  }
  return at;
}();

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
  if (place < 0 || place >= static_cast<int>(kEntryOf.size())) return {};
  // Movers look their place up on every tick: a table by place rather than a search.
  if (const int i = kEntryOf[static_cast<std::size_t>(place)]; i >= 0) {
    const RuleEntry& entry = kEntries[static_cast<std::size_t>(i)];
    return {entry.kind, entry.to, messageFor(entry.kind)};
  }
  if (place >= 1 && place <= 99) return {Square::plain, place, {}};
  return {};
}

}  // namespace snl
