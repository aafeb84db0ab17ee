// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Marks the engine's texts for lupdate. The engine stays plain C++: a marked text is the English
// literal itself, translated by the screens in the context "Game".
#pragma once

#define SNL_TRANSLATABLE(context, source) source

namespace snl {

inline constexpr const char* kTextContext = "Game";

}  // namespace snl
