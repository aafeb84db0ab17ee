// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The seated colours by their `rolls` (seat order), highest first, the rest none; nullopt: a tie.
std::optional<std::array<Colour, 4>> rankStartOrder(int players, const std::array<int, 4>& rolls);

}  // namespace snl
