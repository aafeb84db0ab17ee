// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-order contest's decision: rank the seated colours by their rolls, highest first,
// or declare a tie when any two seated rolls are equal. Game::startOrderTick, which applies it, is
// defined in start_order.cpp.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game_state.h"
#include "translatable.h"

namespace snl {

inline constexpr std::string_view kTieMessage =
    //: A box when two or more colours rolled the same in the contest for the order of play:
    //: everyone rolls again, Red first. A screen reader says the box's title, "alert", then this
    //: text once.
    SNL_TRANSLATABLE("Game", "2 or more players were tied in the rolls,all players must reroll!");

// The order of play for the first `players` seats with these rolls (in seat order), or
// nullopt on a tie. Unused places of the result are `Colour::none`.
std::optional<std::array<Colour, 4>> rankStartOrder(int players, const std::array<int, 4>& rolls);

}  // namespace snl
