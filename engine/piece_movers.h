// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "translatable.h"

namespace snl {

inline constexpr std::string_view kClosingMessage =
    //: The last box, after the winner's; the program ends when it is closed. A screen reader
    //: says the box's title, "alert", then this text once.
    SNL_TRANSLATABLE("Game",
                     "If you want to play again,just run this program again,this program will "
                     "close now");

}  // namespace snl
