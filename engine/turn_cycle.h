// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn cycle. A race roll only adds to the place: the mover moves the piece on its tick.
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

Colour nextInOrder(const GameState& state, Colour current);

}  // namespace snl
