// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Marks the engine's texts for the translators. The engine stays plain C++: a marked text is
// the English literal itself, and the screens translate what the engine hands them, in the
// context "Game" (the translation tools are told that this macro marks texts).
#pragma once

#define SNL_TRANSLATABLE(context, source) source

namespace snl {

// The translation context of every text the engine shows.
inline constexpr const char* kTextContext = "Game";

}  // namespace snl
