// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn cycle: "Let's Start!" opens the start-order contest, and after every roll the
// rolled value is stored (contest) or added to a place (race) and the turn passes on.
// Game::letsStartClick and Game::afterRoll are defined in turn_cycle.cpp. Adding to a place does
// not move the piece: the colour's mover (piece_movers.cpp) does, on its next tick.
#pragma once

#include <string_view>

#include "game_state.h"
#include "translatable.h"

namespace snl {

inline constexpr std::string_view kStartMessage =
    //: The box after "Let's Start!": each colour rolls once to decide the order of play, Red
    //: first. A screen reader says the box's title, "alert", then this text once.
    SNL_TRANSLATABLE("Game",
                     "OK,Let's start,first,we have to decide who's gonna play first.Red will roll "
                     "first");

// The colour whose race roll follows `current`'s in the decided order.
Colour nextInOrder(const GameState& state, Colour current);

}  // namespace snl
