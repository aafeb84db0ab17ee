// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Marks a text for lupdate; it stays the English literal, which the screens translate.
#pragma once

#define SNL_TRANSLATABLE(context, source) source

namespace snl {

inline constexpr const char* kTextContext = "Game";

}  // namespace snl
